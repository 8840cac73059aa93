/*
 * Holds the main scene's screens as a compile-time table. A row cannot store its object, which
 * exists only once the scene is built, so it stores a function that picks the object out of the
 * builders' parts when called. Row finds its entry by plain indexing, which works because a
 * compile-time check ties the order of the rows to the enum.
 */
#include "app/ScreenTable.h"

#include "app/MainSceneParts.h"

namespace tilefall {

namespace {

using B = buttonEnum;
using M = MenuEnum;

// This and the functions below return whatever the parts hold at the time of the call, so they
// give null until the builder has filled its part.
engine::GameObject* MainMenuObject(const MainSceneParts& p) {
    return p.mainMenu.object;
}
// Shared by gameStart, game and gameEnd: these differ in their bar buttons and back target, not in
// the object shown.
engine::GameObject* GameScreenObject(const MainSceneParts& p) {
    return p.game.object;
}
engine::GameObject* SettingObject(const MainSceneParts& p) {
    return p.setting.object;
}
engine::GameObject* BackgroundMenuObject(const MainSceneParts& p) {
    return p.backgrounds.menu;
}
engine::GameObject* DailyRewardObject(const MainSceneParts& p) {
    return p.dailyReward.object;
}
engine::GameObject* LevelListObject(const MainSceneParts& p) {
    return p.levels.object;
}
engine::GameObject* LanguageMenuObject(const MainSceneParts& p) {
    return p.language.object;
}

engine::GameObject* RateUsObject(const MainSceneParts& p) {
    return p.rateUs.object;
}
engine::GameObject* InviteObject(const MainSceneParts& p) {
    return p.invite.object;
}
// The dialog is built with the invite parts but serves the pushReward row.
engine::GameObject* MessageDialogObject(const MainSceneParts& p) {
    return p.invite.dialog;
}

engine::GameObject* LuckyWheelObject(const MainSceneParts& p) {
    return p.daily.wheel.object;
}
engine::GameObject* DailyUnlockObject(const MainSceneParts& p) {
    return p.daily.unlock.object;
}
engine::GameObject* TournamentPageObject(const MainSceneParts& p) {
    return p.tournament.page;
}
engine::GameObject* TournamentAlertObject(const MainSceneParts& p) {
    return p.tournament.alert;
}
engine::GameObject* TournamentRewardObject(const MainSceneParts& p) {
    return p.tournament.reward;
}
engine::GameObject* TournamentStartObject(const MainSceneParts& p) {
    return p.tournament.start;
}

engine::GameObject* ShopObject(const MainSceneParts& p) {
    return p.shop.object;
}
engine::GameObject* AfterShopObject(const MainSceneParts& p) {
    return p.shop.afterShop;
}
engine::GameObject* SpecialPackageObject(const MainSceneParts& p) {
    return p.shop.special;
}
engine::GameObject* ThemeOfferObject(const MainSceneParts& p) {
    return p.shop.themeOffer;
}

// The two back values that rows share; shop and gameEnd state their own.
constexpr MenuBack kLast = MenuBack::Last();
constexpr MenuBack kMain = MenuBack::To(M::main);

// The columns are menu, object, bar buttons, back target and overlay, which is false when left
// out. The main row fills all 8 places of Bar; a ninth button would not compile, since the table
// is evaluated at compile time. A back target is given even where the bar has no back button, as
// for setting. The gameEndDaily row has a null object function, so test it before calling.
constexpr auto kRows = std::to_array<ScreenRow>({
    {M::main,
     MainMenuObject,
     {B::start, B::coin, B::setting, B::gameName, B::background, B::levels, B::language, B::invite},
     kLast},
    {M::shop, ShopObject, {B::back, B::coin}, MenuBack::To(M::afterShop)},
    {M::afterShop, AfterShopObject, {B::back, B::coin}, kLast},
    {M::background, BackgroundMenuObject, {B::back, B::coin}, kMain},
    {M::invite, InviteObject, {B::back, B::coin}, kMain},
    {M::levels, LevelListObject, {B::back, B::coin}, kLast},
    {M::gameStart, GameScreenObject, {B::coin}, kMain},
    {M::game,
     GameScreenObject,
     {B::back, B::coin, B::shuffle, B::topHelp, B::bottomHelp, B::bonusWord, B::instaStory},
     kMain},
    {M::gameEnd, GameScreenObject, {B::coin}, MenuBack::Stay()},
    {M::setting, SettingObject, {B::coin}, kMain},
    {M::dailyReward, DailyRewardObject, {B::back, B::coin}, kMain},
    {M::pushReward, MessageDialogObject, {B::back, B::coin}, kLast},
    {M::language, LanguageMenuObject, {B::back}, kLast},
    {M::rateUs, RateUsObject, {B::back}, kLast, true},
    {M::specialPackage, SpecialPackageObject, {B::back, B::coin}, kLast},
    {M::themeOffer, ThemeOfferObject, {B::back, B::coin}, kLast},
    {M::luckyWheel, LuckyWheelObject, {B::coin}, kMain},
    {M::gameEndDaily, nullptr, {}, kLast},
    {M::tournament, TournamentPageObject, {B::back, B::coin}, kMain},
    {M::newTournamentAlert, TournamentAlertObject, {B::back}, kMain},
    {M::tournamentReward, TournamentRewardObject, {B::back, B::coin}, kMain},
    {M::tournamentStart, TournamentStartObject, {B::back}, kMain},
    {M::dailyUnlockWithCoin, DailyUnlockObject, {B::back, B::coin}, kMain},
});

// Compares each row's menu with its index: with invite and levels swapped it would stop at i = 4.
constexpr bool InEnumOrder() {
    for (std::size_t i = 0; i < kRows.size(); ++i)
        if (kRows[i].menu != static_cast<MenuEnum>(i)) return false;
    return true;
}
// The size is tested as well, since a table missing its last rows would still be in order.
static_assert(kRows.size() == static_cast<std::size_t>(kMenuCount) && InEnumOrder(),
              "the screen table has one row per MenuEnum value, in the enum's order");

}  // namespace

// The view refers to the constant table, so it stays valid for the whole run.
std::span<const ScreenRow> ScreenTable::Rows() {
    return kRows;
}

// There is no range check: `menu` must be a real screen, not a count or a cast number outside the
// enum.
const ScreenRow& ScreenTable::Row(MenuEnum menu) {
    return kRows[static_cast<std::size_t>(menu)];
}

}  // namespace tilefall
