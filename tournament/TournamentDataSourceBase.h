#pragma once
// A tournament's settings and its state kept on the device: the window (start and duration),
// the player's joining and result flags, points and last shown rank, the 99 simulated rivals
// with their growing scores, the ranking, the prizes and the row backgrounds, the player's
// nickname and avatar, and every text the tournament's screens show. All state is kept in the
// preferences store under dataSourceName + a suffix, so it survives restarts; a concrete
// tournament says where its window comes from.
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/DateTime.h"
#include "engine/Color.h"
#include "tournament/FakePlayer.h"

namespace tilefall {

class TournamentDataSourceBase {
  public:
    using Picture = std::string;

    struct ItemSprites {
        Picture FirstPlace_BG;
        Picture SecondPlace_BG;
        Picture ThirdPlace_BG;
        Picture WithAward_BG;
        Picture WithoutAward_BG;
    };

    virtual ~TournamentDataSourceBase() = default;

    std::string dataSourceName = "Tournament01";
    int myCurrentRank = 0;
    bool IsRTL = false;
    std::string _TournamentTitle = "STAR TOURNAMENT";
    std::string _TournamentButtonTitle = "TOURNAMENT";
    std::string _TournamentButtonSubTitle = "New";
    std::string _TournamentButtonSubTitleFinished = "RESULTS";
    std::string TournamentTitleFont = "bold";
    std::string TournamentButtonFont = "bold";
    std::string TournamentItemsFont = "bold";
    std::string _NameDialogTitle = "CHOOSE NICKNAME";
    std::string _NameDialogDescription = "Enter your name as\r\nyou want to appear:";
    std::string _NameDialogOkBtn = "OK";
    std::string DialogTitleFont = "bold";
    std::string DialogDescriptionFont = "regular";
    std::string DialogOkBtnFont = "bold";
    std::string DialogInputFont = "regular";
    engine::Color _DialogTitleColor{1, 0, 0, 1};
    engine::Color _DialogDescriptionColor{1, 0, 0, 1};
    engine::Color _DialogOkBtnColor{1, 0, 0, 1};
    std::string _InfoDialogTitle = "INFO";
    std::string _InfoDialogDescription = "Compete with other players to get the most stars.";
    std::string _InfoDialogFirstItemTitle = "STARS";
    std::string _InfoDialogFirstItemDescription = "Earn a star for every word you play.";
    std::string _InfoDialogSecondItemTitle = "RANK";
    std::string _InfoDialogSecondItemDescription = "Climb the leaderboard to earn prizes.";
    std::string _InfoDialogThirdItemTitle = "TIME";
    std::string _InfoDialogThirdItemDescription = "Prizes are awarded when the tournament ends.";
    std::string _NewTournamentAlertDialogDescription = "New tournament has begun!";
    std::string _StartTournamentDialogDescription = "Find new words to win the tournament!";
    std::string _RewardDialogDescription = "You placed 1 of 50\r\nCollect your prize!";
    std::string _RewardDialogCollectBtn = "COLLECT";
    std::string _playerNames = kDefaultPlayerNames;
    ItemSprites ItemSprites_Own;
    ItemSprites ItemSprites_Others;
    std::vector<Picture> Avatars;
    int Max_Count = 100;
    std::vector<int> rewards{2000, 1500, 1000, 200, 200, 200};
    // Easing of the ranking list's move, from 0 to 1 over the move's time.
    std::function<float(float)> movementCurve = [](float t) { return t * t * (3 - 2 * t); };
    float movementDuration = 6;
    // The ordinary random source of the rivals' scores and rates (unseeded; tests may seed it).
    std::mt19937 random{std::random_device{}()};

    static constexpr const char* kDefaultPlayerNames =
        "Oliver,Jake,Noah,James,Jack,Connor,Liam,John,Harry,Callum,Mason,Robert,Jacob,Michael,Charlie,Kyle,"
        "William,William,Thomas,Joe,Ethan,David,George,Reece,Michael,Richard,Oscar,Rhys,Alexander,Joseph,"
        "James,Charlie,James,Charles,William,Damian,Daniel,Thomas,Olivia,Samantha,Olivia,Patricia,Amelia,"
        "Margaret,Emma,Mary,Isla,Bethany,Sophia,Jennifer,Emily,Elizabeth,Isabella,Elizabeth,Poppy,Joanne,"
        "Ava,Linda,Ava,Megan,Mia,Barbara,Isabella,Victoria,Emily,Susan,Jessica,Lauren,Abigail,Margaret,Lily,"
        "Michelle,Madison,Jessica,Sophie,Tracy,Charlotte,Sarah,Oliver,Jake,Noah,James,Jack,Connor,Liam,John,"
        "Harry,Callum,Mason,Robert";

    // The effective window: a joined tournament whose result is unseen keeps its own window when a
    // new one is announced.
    DateTime startDateTime();
    int durationInMinutes();
    // The tournament is running now.
    bool canShown();
    // Now is at or after the end of the effective window.
    bool Ended();
    // Seconds left until the end (negative once it has passed).
    double RemainingSeconds();

    bool FirstTime() const;
    void FirstTime(bool value);
    bool ResultShown();
    void ResultShown(bool value);
    int myPoints() const;
    void myPoints(int value);
    int myLastRank() const;
    void myLastRank(int value);
    // The prize of this tournament has been paid (so it is never paid twice, even when the game
    // stops before the ranking page has shown the result).
    bool RewardPaid() const;
    void RewardPaid(bool value);

    // The nickname and avatar are the player's, shared by every tournament.
    static std::string myName();
    static void myName(const std::string& value);
    Picture myAvatar() const;
    void myAvatar(const Picture& avatar);
    int myAvatarIndex() const;

    std::vector<FakePlayer>& tournamentPlayers();
    // Every rival's points for the time elapsed, sorted highest first; myCurrentRank set.
    void updatePlayers();

    int MaxAwardRank() const { return static_cast<int>(rewards.size()); }
    int getCoins(int rank) const;
    Picture getSprite(int rank, bool own) const;
    std::vector<std::string> playerNames() const;

    std::string TournamentTitle();
    std::string TournamentButtonTitle();
    std::string TournamentButtonSubTitle() const { return Fix(_TournamentButtonSubTitle); }
    std::string TournamentButtonSubTitleFinished() const { return Fix(_TournamentButtonSubTitleFinished); }
    std::string NameDialogTitle() const { return Fix(_NameDialogTitle); }
    std::string NameDialogDescription() const { return Fix(_NameDialogDescription); }
    std::string NameDialogOkBtn() const { return Fix(_NameDialogOkBtn); }
    std::string InfoDialogTitle() const { return Fix(_InfoDialogTitle); }
    std::string InfoDialogDescription() const { return Fix(_InfoDialogDescription); }
    std::string InfoDialogFirstItemTitle() const { return Fix(_InfoDialogFirstItemTitle); }
    std::string InfoDialogFirstItemDescription() const { return Fix(_InfoDialogFirstItemDescription); }
    std::string InfoDialogSecondItemTitle() const { return Fix(_InfoDialogSecondItemTitle); }
    std::string InfoDialogSecondItemDescription() const { return Fix(_InfoDialogSecondItemDescription); }
    std::string InfoDialogThirdItemTitle() const { return Fix(_InfoDialogThirdItemTitle); }
    std::string InfoDialogThirdItemDescription() const { return Fix(_InfoDialogThirdItemDescription); }
    std::string NewTournamentAlertDialogDescription() const {
        return Fix(_NewTournamentAlertDialogDescription);
    }
    std::string StartTournamentDialogDescription() const { return Fix(_StartTournamentDialogDescription); }
    std::string RewardDialogDescription() const { return Fix(_RewardDialogDescription); }
    std::string RewardDialogCollectBtn() const { return Fix(_RewardDialogCollectBtn); }
    engine::Color DialogTitleColor() { return DialogTitleColorSource().value_or(_DialogTitleColor); }
    engine::Color DialogDescriptionColor() {
        return DialogDescriptionColorSource().value_or(_DialogDescriptionColor);
    }
    engine::Color DialogOkBtnColor() { return DialogOkBtnColorSource().value_or(_DialogOkBtnColor); }

    // Fisher-Yates from the end on bytes of the secure random source (lists up to 255 entries).
    static void Shuffle(std::vector<int>& list);
    // Right-to-left display fixing when IsRTL is set; a carriage return before a line break goes.
    std::string Fix(const std::string& text) const;
    // Every "{[Name]}" in `text` that the source knows replaced by its value (before fixing, so
    // that numbers keep their order in right-to-left text).
    static std::string Substitute(const std::string& text,
                                  const std::function<std::optional<std::string>(std::string_view)>& source);

    std::string Key(const char* suffix) const { return dataSourceName + suffix; }

  protected:
    virtual std::string TournamentTitleSource() = 0;
    virtual std::string TournamentButtonTitleSource() = 0;
    virtual std::optional<DateTime> startDateTimeSource() = 0;
    virtual std::optional<int> durationInMinutesSource() = 0;
    virtual std::optional<engine::Color> DialogTitleColorSource() = 0;
    virtual std::optional<engine::Color> DialogDescriptionColorSource() = 0;
    virtual std::optional<engine::Color> DialogOkBtnColorSource() = 0;

  private:
    DateTime RemoteStart();
    int RemoteDuration();
    // The stored start; empty when it is missing or cannot be read (then it counts as another
    // tournament's start).
    std::optional<DateTime> StoredStart() const;
    bool StoredStartDiffers(const DateTime& start) const;
    // The stored start and duration, written with the effective ones when missing.
    std::optional<DateTime> lastStartDate();
    int lastDurationInMinutes();
    void lastStartDate(const DateTime& value);
    void lastDurationInMinutes(int value);
    bool StoredResultShown() const;
    void ClearState();
    void Generate();
    void Load();

    std::vector<FakePlayer> _tournamentPlayers;
    bool cached_ = false;
};

}  // namespace tilefall
