/*
 * Works out a tournament's window, ranking and prizes from the source's values and the state in
 * the preferences store. The flags, points and dates are read from the store on each call, while
 * the rivals are loaded once and then held in memory. updatePlayers is the main path:
 * tournamentPlayers first checks whether a new tournament has begun and loads or generates the
 * rivals, then their scores are computed from the time elapsed and the player is ranked among
 * them. myCurrentRank therefore means something only after updatePlayers. The window getters
 * depend on the stored start and flags, so the order in which those are written matters.
 */
#include "tournament/TournamentDataSourceBase.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "core/StoredDate.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/SecureRandom.h"
#include "platform/BidiText.h"

namespace tilefall {

namespace {

// These suffixes follow dataSourceName in Key, so each data source has its own set; renaming one
// loses the state stored under it.
constexpr const char* kFirstTime = "_FirstTime";
constexpr const char* kResultShown = "_ResultShown";
constexpr const char* kLastStartDate = "_LastStartDate";
constexpr const char* kLastDuration = "_LastDurationInMinutes";
constexpr const char* kMyPoints = "_myPoints";
constexpr const char* kMyLastRank = "_myLastRank";
constexpr const char* kRewardPaid = "_RewardPaid";
constexpr const char* kNames = "_playersNames";
constexpr const char* kAvatars = "_playersAvatars";
constexpr const char* kPoints = "_playersPoints";
constexpr const char* kRates = "_playersRates";
// The two player keys are used whole, without the data source's name, which is what lets
// tournaments share the nickname and avatar.
constexpr const char* kPlayerName = "ZV_playerName";
constexpr const char* kPlayerAvatar = "ZV_playerAvatar";
// The name-index list stays short enough for the byte shuffle.
constexpr int kMaxNameIndex = 249;

engine::Preferences& P() {
    return engine::Preferences::Current();
}

// Dates are kept to the second (the stored form has no fractions).
bool SameSecond(const DateTime& a, const DateTime& b) {
    return a.ticks() / DateTime::TicksPerSecond == b.ticks() / DateTime::TicksPerSecond;
}

}  // namespace

DateTime TournamentDataSourceBase::RemoteStart() {
    return startDateTimeSource().value_or(DateTime::Now());
}

int TournamentDataSourceBase::RemoteDuration() {
    // Without a value the window has no length, and canShown is false for it.
    return durationInMinutesSource().value_or(0);
}

std::optional<DateTime> TournamentDataSourceBase::StoredStart() const {
    if (!P().HasKey(Key(kLastStartDate))) return std::nullopt;
    const std::string text = P().GetString(Key(kLastStartDate));
    std::optional<DateTime> stored = StoredDate::Read(text);
    if (!stored)
        engine::Log::Warning("tournament: the stored start \"" + text + "\" of " + Key(kLastStartDate) +
                             " cannot be read; it counts as another tournament's");
    return stored;
}

bool TournamentDataSourceBase::StoredStartDiffers(const DateTime& start) const {
    const std::optional<DateTime> stored = StoredStart();
    return !stored || !SameSecond(*stored, start);
}

bool TournamentDataSourceBase::StoredResultShown() const {
    return P().GetBool(Key(kResultShown), false);
}

DateTime TournamentDataSourceBase::startDateTime() {
    const DateTime remote = RemoteStart();
    // Example: the player joined a tournament that began on Monday and the source now announces
    // Friday. The stored Monday is returned until the result is marked as shown, then Friday. A
    // player who has not joined gets Friday at once.
    if (P().HasKey(Key(kLastStartDate)) && !StoredResultShown() && !FirstTime()) {
        const std::optional<DateTime> stored = StoredStart();
        if (stored && !SameSecond(*stored, remote)) return *stored;
    }
    return remote;
}

int TournamentDataSourceBase::durationInMinutes() {
    const int remote = RemoteDuration();
    // The same test as in startDateTime, so start and duration switch together. Only the starts
    // are compared: if the source changes the duration but not the start, the new duration applies
    // at once.
    if (P().HasKey(Key(kLastDuration)) && P().HasKey(Key(kLastStartDate)) && !StoredResultShown() &&
        !FirstTime()) {
        const std::optional<DateTime> stored = StoredStart();
        if (stored && !SameSecond(*stored, RemoteStart())) return P().GetInt(Key(kLastDuration), remote);
    }
    return remote;
}

bool TournamentDataSourceBase::canShown() {
    const DateTime now = DateTime::Now();
    const DateTime start = startDateTime();
    // The end is exclusive. With a start at 12:00 and 60 minutes, 12:59:59 gives 59.98 < 60 and is
    // running; 13:00:00 gives 60 < 60, which is false, and from then on Ended is true. Before the
    // start both are false.
    return now >= start && now.SecondsSince(start) / 60.0 < durationInMinutes();
}

bool TournamentDataSourceBase::Ended() {
    return DateTime::Now() >= startDateTime().AddMinutes(durationInMinutes());
}

double TournamentDataSourceBase::RemainingSeconds() {
    return durationInMinutes() * 60.0 - DateTime::Now().SecondsSince(startDateTime());
}

std::optional<DateTime> TournamentDataSourceBase::lastStartDate() {
    // Reading also records: the first call stores the current start, so a fresh installation sees
    // no difference from it. With the key missing, startDateTime returns the source's value.
    if (!P().HasKey(Key(kLastStartDate))) lastStartDate(startDateTime());
    return StoredStart();
}

int TournamentDataSourceBase::lastDurationInMinutes() {
    if (!P().HasKey(Key(kLastDuration))) lastDurationInMinutes(durationInMinutes());
    return P().GetInt(Key(kLastDuration));
}

void TournamentDataSourceBase::lastStartDate(const DateTime& value) {
    P().SetString(Key(kLastStartDate), StoredDate::Write(value));
}

void TournamentDataSourceBase::lastDurationInMinutes(int value) {
    P().SetInt(Key(kLastDuration), value);
}

bool TournamentDataSourceBase::FirstTime() const {
    return P().GetBool(Key(kFirstTime), true);
}

void TournamentDataSourceBase::FirstTime(bool value) {
    // Both values are fetched before the flag changes. Once FirstTime is stored as false, the
    // getters could prefer an older stored start, and the player would join the previous window
    // instead of the current one.
    const int duration = durationInMinutes();
    const DateTime start = startDateTime();
    lastDurationInMinutes(duration);
    lastStartDate(start);
    P().SetBool(Key(kFirstTime), value);
}

bool TournamentDataSourceBase::ResultShown() {
    // A player who never joined has no result to see once nothing is running, whatever the stored
    // flag says.
    if (FirstTime() && !canShown()) return true;
    return StoredResultShown();
}

void TournamentDataSourceBase::ResultShown(bool value) {
    if (canShown()) return;  // the result of a running tournament is not final yet
    // Storing true also releases the kept window: the getters return the source's start and
    // duration again.
    P().SetBool(Key(kResultShown), value);
}

int TournamentDataSourceBase::myPoints() const {
    return P().GetInt(Key(kMyPoints), 0);
}

void TournamentDataSourceBase::myPoints(int value) {
    P().SetInt(Key(kMyPoints), value);
}

int TournamentDataSourceBase::myLastRank() const {
    // Until a rank has been stored the player counts as last.
    return P().GetInt(Key(kMyLastRank), Max_Count);
}

void TournamentDataSourceBase::myLastRank(int value) {
    P().SetInt(Key(kMyLastRank), value);
}

bool TournamentDataSourceBase::RewardPaid() const {
    return P().GetBool(Key(kRewardPaid), false);
}

void TournamentDataSourceBase::RewardPaid(bool value) {
    P().SetBool(Key(kRewardPaid), value);
}

std::string TournamentDataSourceBase::myName() {
    if (!P().HasKey(kPlayerName)) {
        std::random_device device;
        std::uniform_int_distribution<int> number(1000, 999999);
        char name[32];
        // Padded to seven digits: 1234 becomes Guest_0001234. The name is stored at once, so later
        // calls return the same one.
        std::snprintf(name, sizeof name, "Guest_%07d", number(device));
        P().SetString(kPlayerName, name);
    }
    return P().GetString(kPlayerName);
}

void TournamentDataSourceBase::myName(const std::string& value) {
    P().SetString(kPlayerName, value);
}

int TournamentDataSourceBase::myAvatarIndex() const {
    if (!P().HasKey(kPlayerAvatar)) P().SetInt(kPlayerAvatar, 0);
    const int index = P().GetInt(kPlayerAvatar, 0);
    // The bad index is left in the store, so it becomes valid again if the list of avatars grows
    // to include it.
    if (index < 0 || index >= static_cast<int>(Avatars.size())) {
        engine::Log::Warning("tournament: the stored avatar " + std::to_string(index) +
                             " is not one of the avatars; the first is shown");
        return 0;
    }
    return index;
}

TournamentDataSourceBase::Picture TournamentDataSourceBase::myAvatar() const {
    const int index = myAvatarIndex();
    // The range is checked again because myAvatarIndex returns 0 even when there are no avatars.
    return index < static_cast<int>(Avatars.size()) ? Avatars[static_cast<std::size_t>(index)] : Picture{};
}

void TournamentDataSourceBase::myAvatar(const Picture& avatar) {
    const auto found = std::find(Avatars.begin(), Avatars.end(), avatar);
    // The position is stored, not the picture, so reordering Avatars changes what players see. An
    // unknown picture is stored as the first.
    P().SetInt(kPlayerAvatar, found == Avatars.end() ? 0 : static_cast<int>(found - Avatars.begin()));
}

std::vector<std::string> TournamentDataSourceBase::playerNames() const {
    std::vector<std::string> names;
    std::size_t from = 0;
    while (true) {
        const std::size_t comma = _playerNames.find(',', from);
        // Names are not trimmed, and a text without a comma gives one entry, so the result is
        // never empty. Generate's modulo and Load's pool[0] rely on that.
        names.push_back(
            _playerNames.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    return names;
}

void TournamentDataSourceBase::ClearState() {
    for (const char* suffix : {kNames, kFirstTime, kMyPoints, kResultShown, kMyLastRank, kRewardPaid})
        P().DeleteKey(Key(suffix));
}

std::vector<FakePlayer>& TournamentDataSourceBase::tournamentPlayers() {
    const int rivals = std::max(0, Max_Count - 1);
    // With Max_Count at 100, a stored list of fewer than 99 names discards the player's flags and
    // points along with the rivals' names.
    if (!cached_ && P().HasKey(Key(kNames)) && static_cast<int>(P().GetIntArray(Key(kNames)).size()) < rivals)
        ClearState();
    const std::optional<DateTime> stored = lastStartDate();
    // An ended tournament is not cleared here, because canShown must be true as well. Nor is a
    // joined one with an unseen result: startDateTime then returns the stored start itself, so
    // there is no difference.
    if ((!stored || !SameSecond(*stored, startDateTime())) && canShown()) {
        engine::Log::Info("tournament: a new tournament has begun (" + dataSourceName + ")");
        ClearState();
        lastStartDate(startDateTime());
        lastDurationInMinutes(durationInMinutes());
    }
    if (cached_) return _tournamentPlayers;
    if (P().HasKey(Key(kNames))) {
        Load();
    } else {
        Generate();
    }
    cached_ = true;
    return _tournamentPlayers;
}

void TournamentDataSourceBase::Generate() {
    const int rivals = std::max(0, Max_Count - 1);
    const std::vector<std::string> pool = playerNames();
    const int poolSize = static_cast<int>(pool.size());
    const int avatarCount = std::max<int>(1, static_cast<int>(Avatars.size()));
    std::vector<int> names, avatars, points;
    std::vector<float> rates;
    std::uniform_int_distribution<int> startScore(1, 19);
    // The distribution excludes its upper bound; the next double above 1.0 lets 1.0 itself be
    // drawn.
    std::uniform_real_distribution<double> rate(0.01, std::nextafter(1.0, 2.0));
    int nameIndex = 0, avatarIndex = 0;
    for (int i = 0; i < rivals; ++i) {
        names.push_back(nameIndex);
        avatars.push_back(avatarIndex);
        points.push_back(startScore(random));
        rates.push_back(static_cast<float>(rate(random)));
        // Indices wrap round when the pool is too small: 99 rivals from 40 names use 0 to 39 twice
        // and 0 to 18 a third time.
        nameIndex = (nameIndex + 1) % poolSize;
        avatarIndex = (avatarIndex + 1) % avatarCount;
    }
    // Spare names join the shuffle so that they too can be drawn, and Load uses only the first
    // entries. With 99 rivals and 120 names, 120 indices are shuffled and 99 used, none twice. The
    // limit keeps such a list at 250 entries at most, within what Shuffle accepts.
    for (int k = rivals; k < poolSize && k <= kMaxNameIndex; ++k) names.push_back(k);
    Shuffle(names);
    Shuffle(avatars);
    P().SetIntArray(Key(kNames), names);
    P().SetIntArray(Key(kAvatars), avatars);
    P().SetIntArray(Key(kPoints), points);
    P().SetFloatArray(Key(kRates), rates);
    // Reading back from the store gives new rivals the same float-rounded rates they will have
    // after a restart.
    Load();
}

void TournamentDataSourceBase::Load() {
    const int rivals = std::max(0, Max_Count - 1);
    const std::vector<std::string> pool = playerNames();
    const std::vector<int> names = P().GetIntArray(Key(kNames));
    const std::vector<int> avatars = P().GetIntArray(Key(kAvatars));
    const std::vector<int> points = P().GetIntArray(Key(kPoints));
    const std::vector<float> rates = P().GetFloatArray(Key(kRates));
    const auto n = static_cast<std::size_t>(rivals);
    _tournamentPlayers.clear();
    // One place more than the rivals, for the player's row that updatePlayers adds for a while.
    _tournamentPlayers.reserve(n + 1);
    for (std::size_t i = 0; i < n; ++i) {
        // A damaged entry shows a blank name or the first avatar rather than reading outside a list.
        const int name = i < names.size() ? names[i] : -1;
        const int avatar = i < avatars.size() ? avatars[i] : 0;
        const std::string& shownName = name >= 0 && name < static_cast<int>(pool.size())
                                           ? pool[static_cast<std::size_t>(name)]
                                           : pool[0];
        Picture picture;
        if (!Avatars.empty())
            picture = Avatars[static_cast<std::size_t>(
                avatar >= 0 && avatar < static_cast<int>(Avatars.size()) ? avatar : 0)];
        _tournamentPlayers.emplace_back(shownName, i < points.size() ? points[i] : 1,
                                        i < rates.size() ? rates[i] : 0.01, picture, false);
    }
    if (names.size() < n || avatars.size() < n || points.size() < n || rates.size() < n)
        engine::Log::Warning("tournament: the stored rivals of " + dataSourceName + " are incomplete");
}

void TournamentDataSourceBase::updatePlayers() {
    std::vector<FakePlayer>& players = tournamentPlayers();
    const double minutes = std::trunc(DateTime::Now().SecondsSince(startDateTime()) / 60.0);
    // Capped at the duration, so the rivals' scores stand still once the tournament is over.
    const double elapsed = std::min(minutes, static_cast<double>(durationInMinutes()));
    for (FakePlayer& p : players)
        if (!p.own) p.points = p.startPoints + static_cast<int>(std::trunc(elapsed * p.growthRates));
    auto own = std::find_if(players.begin(), players.end(), [](const FakePlayer& p) { return p.own; });
    if (own == players.end()) {
        // The player's row is only in the list while ranks are counted.
        players.emplace_back(myName(), 0, 0.0, Picture{}, true);
        own = players.end() - 1;
    }
    own->name = myName();
    own->startPoints = own->points = myPoints();
    own->growthRates = 0;
    own->avatar = myAvatar();
    std::sort(players.begin(), players.end(),
              [](const FakePlayer& a, const FakePlayer& b) { return a.points > b.points; });
    // Sorting moves the rows about, so the earlier iterator may now point at a rival.
    own = std::find_if(players.begin(), players.end(), [](const FakePlayer& p) { return p.own; });
    myCurrentRank = static_cast<int>(own - players.begin()) + 1;
    // Removed once the rank is known, so that the list holds only rivals between calls.
    players.erase(own);
}

int TournamentDataSourceBase::getCoins(int rank) const {
    // With six prizes, rank 1 gives rewards[0], rank 6 gives rewards[5] and rank 7 gives nothing.
    if (rank < 1 || rank > MaxAwardRank()) return 0;
    return rewards[static_cast<std::size_t>(rank - 1)];
}

TournamentDataSourceBase::Picture TournamentDataSourceBase::getSprite(int rank, bool own) const {
    const ItemSprites& set = own ? ItemSprites_Own : ItemSprites_Others;
    if (rank == 1) return set.FirstPlace_BG;
    if (rank == 2) return set.SecondPlace_BG;
    if (rank == 3) return set.ThirdPlace_BG;
    // The first three places have their own pictures whatever the number of prizes; with six
    // prizes this covers ranks 4 to 6.
    if (rank <= MaxAwardRank()) return set.WithAward_BG;
    return set.WithoutAward_BG;
}

void TournamentDataSourceBase::Shuffle(std::vector<int>& list) {
    std::size_t n = list.size();
    // For 256 entries or more 255 / n would be 0, accept would be 0 too, and the redraw below
    // would never end.
    if (n > 255) {  // beyond what one byte can draw uniformly
        engine::Log::Error("tournament: a list of " + std::to_string(n) + " entries is too long to shuffle");
        return;
    }
    while (n > 1) {
        // Bytes from accept upwards are redrawn so that each index is equally likely. For n = 99,
        // accept is 198: bytes 0 to 197 reach each index exactly twice, while 198 to 255 would
        // favour the low ones.
        const std::size_t accept = n * (255 / n);
        std::size_t byte = engine::SecureRandom::NextByte();
        while (byte >= accept) byte = engine::SecureRandom::NextByte();
        const std::size_t k = byte % n;
        // Lowered after the draw, so list[n] is the last open place; k may equal n, which leaves
        // that entry where it is.
        --n;
        std::swap(list[k], list[n]);
    }
}

std::string TournamentDataSourceBase::Fix(const std::string& text) const {
    std::string plain;
    plain.reserve(text.size());
    // A carriage return that does not stand before a line break is kept.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) plain += text[i];
    return IsRTL ? platform::BidiText::FixForDisplay(plain) : plain;
}

std::string TournamentDataSourceBase::Substitute(
    const std::string& text, const std::function<std::optional<std::string>(std::string_view)>& source) {
    std::string out;
    std::size_t from = 0;
    while (true) {
        const std::size_t open = text.find("{[", from);
        const std::size_t close = open == std::string::npos ? open : text.find("]}", open + 2);
        // Without a further complete mark, the rest is copied as it stands, including an opening
        // "{[" that is never closed.
        if (close == std::string::npos) break;
        out.append(text, from, open - from);
        // In "Rank {[R]}!" open is 5 and close is 8, so the name has 8 - 5 - 2 = 1 character and
        // the search goes on at 10.
        const std::string_view name(text.data() + open + 2, close - open - 2);
        const std::optional<std::string> value = source ? source(name) : std::nullopt;
        // An unknown name stays in the text with its brackets. Inserted values are not searched
        // again, so marks inside them are not replaced.
        out += value ? *value : text.substr(open, close + 2 - open);
        from = close + 2;
    }
    out.append(text, from);
    return out;
}

std::string TournamentDataSourceBase::TournamentTitle() {
    std::string source = TournamentTitleSource();
    // The source's text overwrites the member, so it stays in use if the source later returns
    // nothing.
    if (!source.empty()) _TournamentTitle = std::move(source);
    return Fix(_TournamentTitle);
}

std::string TournamentDataSourceBase::TournamentButtonTitle() {
    std::string source = TournamentButtonTitleSource();
    if (!source.empty()) _TournamentButtonTitle = std::move(source);
    return Fix(_TournamentButtonTitle);
}

}  // namespace tilefall
