/*
 * Fills and shows the card, and hides it again before handing the player's answer to the store, so
 * a Show made from inside Confirm is not undone by the hiding.
 */
#include "economy/StoreConfirmCard.h"

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "platform/Store.h"

namespace tilefall {

void StoreConfirmCard::Show(const std::string& name, const std::string& price) {
    if (engine::Text* t = name_text.get()) t->SetText(name);
    if (engine::Text* t = price_text.get()) t->SetText(price);
    gameObject().SetActive(true);
}

void StoreConfirmCard::Button_Buy() {
    gameObject().SetActive(false);
    if (store) store->Confirm(true);
}

void StoreConfirmCard::Button_Cancel() {
    gameObject().SetActive(false);
    if (store) store->Confirm(false);
}

}  // namespace tilefall
