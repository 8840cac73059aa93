/*
 * Picks the fixed table of sheet term names for a level type.
 */
#include "level/LevelsSheetManager.h"

namespace tilefall {

const LevelsSheetManager::SheetData& LevelsSheetManager::getSheetData(LevelType levelType) {
    // Values go to the SheetData fields by position. All are string views, so reordering the
    // struct would mix up terms without a compile error.
    static constexpr SheetData kNormal{
        "LevelsSheet/Level", "SubjectsSheet/Subject", "LevelsSheet/LevelsCount", "Level_MainWords", "",
        "SeedsSheet/Seed"};
    static constexpr SheetData kDaily{
        "DailyLevels/Level", "DailySubjects/Subject", "DailyLevels/LevelsCount", "DailyLevel_MainWords", "",
        "DailySeeds/Seed"};
    static constexpr SheetData kDailyOnePic{"DailyPicLevels/Level",       "DailyPicSubjects/Subject",
                                            "DailyPicLevels/LevelsCount", "DailyPicLevel_MainWords",
                                            "DailyPicURLs/URL",           "DailyPicSeeds/Seed"};
    switch (levelType) {
        case LevelType::Daily:
            return kDaily;
        case LevelType::DailyOnePic:
            return kDailyOnePic;
        case LevelType::Normal:
            // Breaks instead of returning, so that Normal and a value outside the enum share the
            // return below.
            break;
    }
    return kNormal;
}

}  // namespace tilefall
