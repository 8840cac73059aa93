#pragma once
// The game's counted analytics events and their "term" text: the events sent at start-up carry
// one text parameter made of short terms ("_PH.14", "_FC.aa1"...) that say when and to whom they
// happened. Counted events go to both analytics sinks, only once the online services have been
// initialised, and advance the count of the retention day. The counters and the player's
// analytics id live in the preferences store.
#include <array>
#include <string>

#include "core/DateTime.h"

namespace platform {
class Analytics;
}

namespace tilefall {

struct FirebaseServices;

// Names of the terms of the extra-information text.
enum class ZorvoTermEnum {
    GR = 0,
    PH = 1,
    RD = 2,
    AO = 3,
    CPC = 4,
    TPC = 5,
    SC = 6,
    HV = 7,
    PC = 8,
    ID = 9,
    FC = 10
};

class ZorvoAnalyticEvents {
  public:
    static constexpr const char* kPlayerIdKey = "zorvoPlayerId";
    static constexpr const char* kCountKey = "zorvoFirebaseCount";
    static constexpr const char* kRetentionDayKey = "zorvoFirebaseRD";
    static constexpr const char* kFirstOpenKey = "firstOpen_date";
    static constexpr const char* kAppOpenCountKey = "appOpenCount";
    static constexpr const char* kPlayCountKey = "playCount";
    static constexpr const char* zorvoPlayerId_empty = "empty";
    // Days a missing first-open date lies back.
    static constexpr int kMissingFirstOpenDays = 500;
    static const std::array<char, 62> alphaNumeric;
    static const std::array<char, 52> alphabets;

    platform::Analytics* analytics = nullptr;
    // Whose `Initialized` lets counted events and user properties through.
    const FirebaseServices* services = nullptr;
    std::string gameplayResult_string = "N";

    // One event to both sinks with the term parameter extraInfo + FC + ID (algorithm of the
    // counted event); nothing is sent or counted before the services are initialised.
    void LogEvent(const std::string& GA_String, const std::string& Firebase_String,
                  const std::string& extraInfo);
    // "_" + the term's name + "." + its value.
    std::string ZorvoTermString(ZorvoTermEnum termType, const std::string& moreInfo = {});
    void Firebase_UserProperty(const std::string& keyString, const std::string& valueString);

    // Whole days from the midnight that starts the first-open day to now.
    static int RetuntionDay();
    // The stored id, made (five characters of alphaNumeric) the first time.
    static std::string PlayerID();
    static double RoundFloat(double target);
    // The daily count text of the stored count and retention day.
    static std::string DailyCountText();
    // Two letters for day `day` and the count, "null" outside the days two letters can name.
    static std::string DailyCountText(int count, int day);
    // A new retention day starts the count again; then it grows by one.
    static void AdvanceDailyCounter();
    // The stored first-open date-time, or 500 days before now.
    static DateTime FirstOpenDate();
    static void StoreFirstOpenDate(const DateTime& when);
    // A real number as the shortest decimal text ("0", "12.5").
    static std::string RealText(float value);

  private:
    bool ServicesReady() const;
};

}  // namespace tilefall
