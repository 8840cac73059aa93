#pragma once
// Who talks to whom in the main scene, one function per feature. Each sets the fields of its
// feature's components that refer to another part, to an event asset, to a configuration group
// or to the world's shared data, and binds its presses. The builders have already set what
// refers to their own objects (a component's texts, images and child objects).
//
// WireMainScene runs them in the order below: the menu table first (the navigator's lists),
// the theme last (it colours what the others registered).
namespace tilefall {

struct GameWorld;
struct MainSceneParts;

void WireMainScene(MainSceneParts& parts, GameWorld& world);

// The screen table into the menu navigator: menus, bar buttons, back targets; the back button.
void WireMenus(MainSceneParts& parts, GameWorld& world);
// Start-up, the main menu and its start button.
void WireMainMenu(MainSceneParts& parts, GameWorld& world);
// The settings menu, its toggles and the button that opens it.
void WireSettings(MainSceneParts& parts, GameWorld& world);
// A level from its start to the next level: level flow, top panel, level-end screen.
void WireLevelFlow(MainSceneParts& parts, GameWorld& world);
// The stack board, the top board, the selection display and the subject banner.
void WireBoards(MainSceneParts& parts, GameWorld& world);
// The missing-word report: the board's unknown words, the report control and its press.
void WireMissingWord(MainSceneParts& parts, GameWorld& world);
// The hint bar and its hints.
void WireHints(MainSceneParts& parts, GameWorld& world);
// The words pot: the board's pot, the pot button with its gauge and menu.
void WireWordsPot(MainSceneParts& parts, GameWorld& world);
// The coin counter, its coin flight and the grant operation.
void WireCoins(MainSceneParts& parts, GameWorld& world);
// The daily gift: its pop-up queue entry, payments and presses.
void WireDailyReward(MainSceneParts& parts, GameWorld& world);
// The level-end reward bars.
void WireRewards(MainSceneParts& parts, GameWorld& world);
// The praise toast and the message toast.
void WireToasts(MainSceneParts& parts, GameWorld& world);
// The tutorials: guided first level, idle hint, one-time call-outs, the wait panel.
void WireTutorials(MainSceneParts& parts, GameWorld& world);
// The safe panel and the frames that keep clear of a notch.
void WireSafeArea(MainSceneParts& parts, GameWorld& world);
// The daily game: its state, the daily button, the unlock dialog, the lucky wheel and the picture
// of a one-picture level.
void WireDailyGame(MainSceneParts& parts, GameWorld& world);
// The level list and the main menu's button that opens it.
void WireLevelList(MainSceneParts& parts, GameWorld& world);
// The language menu, its button on the main menu and its first-start pop-up.
void WireLanguageMenu(MainSceneParts& parts, GameWorld& world);
// The tournament: its data source's settings, button, dialogs, ranking page, in-game counter and
// its entries in the main menu's pop-up queue.
void WireTournament(MainSceneParts& parts, GameWorld& world);
// Advertising: the ad manager's scene parts, the test adverts' presses, the watch button.
void WireAdverts(MainSceneParts& parts, GameWorld& world);
// Analytics: the start-up component's start events.
void WireAnalytics(MainSceneParts& parts, GameWorld& world);
// The rating prompt: its screen, the level flow's question and the store link.
void WireRateUs(MainSceneParts& parts, GameWorld& world);
// The start video: its group, layer, close button and tap, and the start button's wait for it.
void WireVideoPlayer(MainSceneParts& parts, GameWorld& world);
// The cloud profile: the invite screen, its button on the main menu, the message dialog with its
// pop-up queue entries, the backend calls of the main scene and the start-up restore.
void WireInvite(MainSceneParts& parts, GameWorld& world);
// The reminders prepared on going to the background or quitting, and their facility.
void WireNotifications(MainSceneParts& parts, GameWorld& world);
// Picture sharing: the share button, the capture's bar buttons and the sharing facility.
void WireSharing(MainSceneParts& parts, GameWorld& world);
// The current background, the background menu and the colour theme of everything else.
// The shop, its offers, the store's card and the shop badge.
void WireShop(MainSceneParts& parts, GameWorld& world);
// The reduce-motion switch into the engine's motion style.
void WireMotion(MainSceneParts& parts, GameWorld& world);
void WireBackgrounds(MainSceneParts& parts, GameWorld& world);

}  // namespace tilefall
