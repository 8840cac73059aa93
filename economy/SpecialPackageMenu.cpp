/*
 * Decides which timed package to present and keeps the state of each in the preferences store. A
 * package's bare id holds its taken mark, kInfoPrefix its activation record, kFirstTimePrefix
 * whether it has been considered, and kEarlyExpireKey whether the early offer is finished.
 * FirstTimeCheck works on the early package until that last flag is set, and on the special
 * package afterwards. Asking for a start date also activates the package, so the order of the
 * checks matters throughout.
 */
#include "economy/SpecialPackageMenu.h"

#include <nlohmann/json.hpp>

#include "core/StoredDate.h"
#include "core/config/SpecialPackage_RemoteConfigData.h"
#include "economy/PackTypeEnum.h"
#include "economy/ShopManager.h"
#include "economy/SpecialPackageBtn.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "shell/ButtonManager.h"

namespace tilefall {

namespace {

engine::Preferences& Store() {
    return engine::Preferences::Current();
}

// The first match in list order wins. The pointer leads into the caller's vector, so that vector
// has to outlive it.
const SpecialPackageClass* FirstOfType(const std::vector<SpecialPackageClass>& packages, PackTypeEnum type) {
    for (const SpecialPackageClass& p : packages)
        if (PackTypeOf(p.type) == type) return &p;
    return nullptr;
}

}  // namespace

// The ids serve as preference keys, alone or after a prefix, so this check comes before such a key
// is read for an id from outside the catalogue. Accented letters fail too.
bool SpecialPackageMenu::ValidPackageId(const std::string& id) {
    if (id.empty() || id.size() > kMaxIdLength) return false;
    for (const char c : id) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

std::vector<SpecialPackageClass> SpecialPackageMenu::Packages() const {
    std::vector<SpecialPackageClass> packages;
    if (!special_data) return packages;
    for (const SpecialPackageClass& p : special_data->data().specialPacks_Key) {
        if (ValidPackageId(p.id)) {
            packages.push_back(p);
        } else {
            engine::Log::Warning("special package skipped: its id \"" + p.id +
                                 "\" is not 1 to 64 letters, digits, \"_\" or \"-\"");
        }
    }
    return packages;
}

bool SpecialPackageMenu::IsTaken(const std::string& id) {
    return ValidPackageId(id) && Store().GetBool(id);
}

// Any stored text other than "none" counts as activated, be it an early package's JSON record or a
// special package's plain marker.
bool SpecialPackageMenu::SpecialPackage_isActivated(const std::string& id) {
    return ValidPackageId(id) && Store().GetString(kInfoPrefix + id, "none") != "none";
}

bool SpecialPackageMenu::IsOpen(const DateTime& start, int duration, const DateTime& now) {
    // The start belongs to the window and the end does not: with a duration of 24, hour 0 and hour
    // 23.9 are open and hour 24 is closed. A start in the future gives negative hours and is
    // closed.
    const double hours = now.SecondsSince(start) / 3600.0;
    // From its very start: an early package's clock starts at the moment it is presented.
    return hours >= 0 && hours < duration;
}

bool SpecialPackageMenu::SpecialPackage_BuyArchive(const std::string& id, bool isBuyNow) {
    const bool valid = ValidPackageId(id);
    engine::Log::Info("Buy Archive : " + id + " buyNow: " + (isBuyNow ? "True" : "False") +
                      "  archive: " + (valid && Store().GetBool(id) ? "True" : "False"));
    // The copy stays in a local because package points into it. If two packages share an id, the
    // last one is used.
    const std::vector<SpecialPackageClass> packages = Packages();
    const SpecialPackageClass* package = nullptr;
    for (const SpecialPackageClass& p : packages)
        if (p.id == id) package = &p;
    if (package && isBuyNow) {
        Store().SetBool(id, true);
        engine::Log::Warning("SpecialPackage_BuyExtraAction  " + package->type);
        // Buying the early package ends the early phase, so the next FirstTimeCheck turns to the
        // special one.
        if (PackTypeOf(package->type) == PackTypeEnum::early) Store().SetBool(kEarlyExpireKey, true);
        // Goes back only from the pop-up; a package bought in the shop's list leaves the shop
        // open.
        if (buttonManager_script && buttonManager_script->currentMenu == MenuEnum::specialPackage)
            buttonManager_script->BackMenu();
    } else {
        engine::Log::Info("Normal Package");
    }
    return valid && Store().GetBool(id);
}

// Despite looking like a lookup, this writes to the preferences. An early package's first call
// stores the present moment and later calls return it, so its clock starts once; a special package
// takes its start from the settings. Callers that must not activate a package ask
// SpecialPackage_isActivated first.
DateTime SpecialPackageMenu::SpecialPackage_StartDate(const std::string& id, int /*duration*/,
                                                      const std::string& type, const DateTime& startDate) {
    const std::string key = kInfoPrefix + id;
    switch (PackTypeOf(type)) {
        case PackTypeEnum::early: {
            const std::string stored = Store().GetString(key, "none");
            if (stored != "none") {
                // With exceptions turned off, broken JSON gives a discarded value that is not an
                // object. is_object has to be tested first, since value() throws on anything else.
                const auto record = nlohmann::json::parse(stored, nullptr, false);
                if (record.is_object() && record.value("dateString", nlohmann::json()).is_string())
                    return StoredDate::ReadOr(key, record["dateString"].get<std::string>(), DateTime::Now());
                engine::Log::Warning("the early package record under " + key +
                                     " cannot be read; its clock starts now");
            }
            const DateTime now = DateTime::Now();
            const nlohmann::json record{{"id", id}, {"dateString", StoredDate::Write(now)}, {"packType", 0}};
            Store().SetString(key, record.dump());
            return now;
        }
        case PackTypeEnum::special:
            // Only a marker: its wording is never compared, it just must not be "none".
            Store().SetString(key, "Acticated");
            return startDate;
        default:
            engine::Log::Error("** SpecialPackage_StartDate - package type ERROR : " + type);
            return DateTime::Now().AddHours(-1000);
    }
}

// The first call for a package uses up its first-time flag, so call this only when the package
// would really be presented. After that the answer is simply eachAppOpen.
bool SpecialPackageMenu::Considered(const SpecialPackageClass& package, bool eachAppOpen) {
    const std::string key = kFirstTimePrefix + package.id;
    const bool first = Store().GetBool(key, true);
    if (first) Store().SetBool(key, false);
    return first || eachAppOpen;
}

// Both branches reach SpecialPackage_StartDate, so presenting activates the package and starts an
// early one's clock; only a taken package is turned away by SetData before that.
bool SpecialPackageMenu::PresentAndCheck(const SpecialPackageClass& package) {
    bool open = false;
    if (popUpBtn) {
        open = popUpBtn->SetData(
            shopManager, package, 0,
            shopManager ? shopManager->SetSprite_CoinPack(package.spriteIndex) : std::string(), true);
    } else {
        open = IsOpen(SpecialPackage_StartDate(package.id, package.duration, package.type, package.startDate),
                      package.duration, DateTime::Now());
    }
    return open;
}

bool SpecialPackageMenu::FirstTimeCheck() {
    if (!special_data) return false;
    const std::vector<SpecialPackageClass> packages = Packages();
    if (Store().GetBool(kEarlyExpireKey)) {
        const SpecialPackageClass* special = FirstOfType(packages, PackTypeEnum::special);
        if (!special || !Considered(*special, special_data->data().activeSpecialPack_EachAppOpen))
            return false;
        const bool open = PresentAndCheck(*special);
        // Without a pop-up button PresentAndCheck looks at the time window alone, so a taken
        // package has to be ruled out here.
        if (IsTaken(special->id)) return false;
        return open;
    }
    const int starts = appOpenCount ? appOpenCount() : 0;
    // Tested before Considered, so that starts below the threshold do not use up the early
    // package's first-time flag.
    if (starts < special_data->data().appOpenCount_showEarlyPack) return false;
    const SpecialPackageClass* early = FirstOfType(packages, PackTypeEnum::early);
    if (!early) return false;
    if (!Considered(*early, special_data->data().activeEarlyPack_EachAppOpen)) {
        // Presented before and its hours are over: it ends for good, the special package follows.
        if (SpecialPackage_isActivated(early->id) &&
            !IsOpen(SpecialPackage_StartDate(early->id, early->duration, early->type, early->startDate),
                    early->duration, DateTime::Now()))
            Store().SetBool(kEarlyExpireKey, true);
        return false;
    }
    if (IsTaken(early->id)) {
        Store().SetBool(kEarlyExpireKey, true);
        return false;
    }
    const bool open = PresentAndCheck(*early);
    // When the early package turns out closed, the flag is set and this call still returns false;
    // the special package gets its turn at the next call.
    Store().SetBool(kEarlyExpireKey, !open);
    return open;
}

}  // namespace tilefall
