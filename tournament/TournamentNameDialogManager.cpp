/*
 * Lets the player edit the nickname and avatar as a draft and stores both only on OK. ShowDialog
 * loads the draft from the given name and the data source, the arrow methods change just
 * avatarIndex and selectedAvatar through ShowAvatar, and OnOK saves, announces the name and
 * closes. Closing without OK leaves the stored values alone, and the next ShowDialog replaces the
 * draft.
 */
#include "tournament/TournamentNameDialogManager.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/TextInput.h"
#include "tournament/TournamentDataSourceBase.h"
#include "tournament/TournamentManager.h"

namespace tilefall {

std::string TournamentNameDialogManager::CleanName(const std::string& typed) {
    return engine::TextInput::Accept({}, typed, kMaxNameLength);
}

void TournamentNameDialogManager::ShowDialog(const std::string& name) {
    if (!tournamentManager || !tournamentManager->tournamentDataSource) return;
    TournamentDataSourceBase& ds = *tournamentManager->tournamentDataSource;
    playerName = name;
    // Taken before ShowAvatar, which returns early on an empty avatar list; OnOK then writes the
    // same avatar back.
    selectedAvatar = ds.myAvatar();
    avatarIndex = ds.myAvatarIndex();
    ShowAvatar();
    if (TitleText) {
        TitleText->SetText(ds.NameDialogTitle());
        TitleText->SetFont(ds.DialogTitleFont);
        TitleText->SetColor(ds.DialogTitleColor());
    }
    if (DescriptionText) {
        DescriptionText->SetText(ds.NameDialogDescription());
        DescriptionText->SetFont(ds.DialogDescriptionFont);
        DescriptionText->SetColor(ds.DialogDescriptionColor());
    }
    if (OkBtnText) {
        OkBtnText->SetText(ds.NameDialogOkBtn());
        OkBtnText->SetFont(ds.DialogOkBtnFont);
    }
    if (OkBtnImage) OkBtnImage->SetColor(ds.DialogOkBtnColor());
    if (NameInput) {
        NameInput->characterLimit = kMaxNameLength;
        if (NameInput->textComponent) NameInput->textComponent->SetFont(ds.DialogInputFont);
        NameInput->SetText(name);
    }
    if (dialog) dialog->SetActive(true);
}

void TournamentNameDialogManager::ShowAvatar() {
    if (!tournamentManager || !tournamentManager->tournamentDataSource) return;
    const auto& avatars = tournamentManager->tournamentDataSource->Avatars;
    if (avatars.empty()) return;
    // Wraps in both directions. C++ keeps the sign of a remainder, so with 5 avatars -1 stays -1,
    // then adding 5 and taking the remainder again gives 4; an index of 5 gives 0. The casts keep
    // the arithmetic signed.
    avatarIndex = ((avatarIndex % static_cast<int>(avatars.size())) + static_cast<int>(avatars.size())) %
                  static_cast<int>(avatars.size());
    selectedAvatar = avatars[static_cast<std::size_t>(avatarIndex)];
    if (avatarImage) avatarImage->SetSprite(selectedAvatar);
}

void TournamentNameDialogManager::nextAvatar() {
    ++avatarIndex;
    ShowAvatar();
}

void TournamentNameDialogManager::previousAvatar() {
    --avatarIndex;
    ShowAvatar();
}

void TournamentNameDialogManager::OnOK() {
    if (!tournamentManager || !tournamentManager->tournamentDataSource || !NameInput) return;
    // The text is cleaned again here, so the emptiness check and the stored name use the same
    // result.
    const std::string name = CleanName(NameInput->text());
    if (name.empty()) return;  // refused: the dialog stays open
    TournamentDataSourceBase& ds = *tournamentManager->tournamentDataSource;
    TournamentDataSourceBase::myName(name);
    ds.myAvatar(selectedAvatar);
    playerName = name;
    // Name and avatar must be stored by now: the player's row reads myAvatar from the data source
    // while handling this signal.
    tournamentManager->OnPlayerNameChange.Invoke(name);
    OnClose();
}

void TournamentNameDialogManager::OnClose() {
    if (dialog) dialog->SetActive(false);
}

}  // namespace tilefall
