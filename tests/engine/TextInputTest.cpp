/*
 * Drives a text field the way a keyboard would and checks the stored text, the shown label and the
 * caret. The fixture builds a field with a label and a caret image and links them to the input
 * component. Text and keys are queued on the engine's input and take effect when a frame is
 * stepped, which the two helpers do together.
 */
#include "engine/TextInput.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "tests/support/ServiceSlots.h"

namespace engine {
namespace {

class TextInputTest : public ::testing::Test {
  protected:
    TextInputTest() {
        GameObject* field = engine.scenes().GetActiveScene().CreateObject("Field");
        field->rect().SetSizeDelta({600, 100});
        GameObject* label = engine.scenes().GetActiveScene().CreateObject("Text", field);
        label->rect().Stretch();
        text = label->AddComponent<Text>();
        text->SetFontSize(40);
        // With left alignment the start of the text stays put, so the caret's shift equals the
        // width of what was typed.
        text->SetAlignment(TextAnchor::MiddleLeft);
        GameObject* caretObject = engine.scenes().GetActiveScene().CreateObject("Caret", field);
        caret = caretObject->AddComponent<Image>();
        input = field->AddComponent<TextInput>();
        input->textComponent = text;
        input->caret = caret;
        input->characterLimit = 5;
        input->onSubmit.AddListener([this](const std::string& t) { submitted = t; });
        // One frame before each test, so the field is up and asking for text when the test body
        // begins.
        engine.Step(1.0 / 60);
    }
    void Type(std::string_view typed) {
        engine.input().QueueText(typed);
        engine.Step(1.0 / 60);
    }
    void Key(TextEdit::Kind kind) {
        engine.input().QueueTextKey(kind);
        engine.Step(1.0 / 60);
    }

    // Declared before engine, so it is set up first and torn down after the engine is gone.
    tilefall::test::ServiceSlots slots;
    Engine engine;
    Text* text = nullptr;
    Image* caret = nullptr;
    TextInput* input = nullptr;
    std::string submitted;
};

TEST_F(TextInputTest, TypingEditsTheShownTextWithTheCaretAfterItsLastLetter) {
    EXPECT_TRUE(engine.input().TextInputWanted());
    const float empty = caret->rectTransform().localPosition().x;
    Type("ab");
    EXPECT_EQ(text->text(), "ab");
    const float two = caret->rectTransform().localPosition().x;
    // Each letter is 20 units wide at font size 40, and two of them make 40.
    EXPECT_FLOAT_EQ(two - empty, 40.f) << "two letters of the headless font further on";
    Key(TextEdit::Kind::Backspace);
    EXPECT_EQ(input->text(), "a");
    Key(TextEdit::Kind::Submit);
    EXPECT_EQ(submitted, "a");
    input->gameObject().SetActive(false);
    // A field that is no longer active withdraws its request for text input.
    EXPECT_FALSE(engine.input().TextInputWanted());
}

TEST_F(TextInputTest, ControlCharactersAndMalformedBytesNeverEnterAndTheLimitCountsCodePoints) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    // The five letters of two bytes each fill ten bytes but fit the limit of 5, so the limit is
    // not in bytes. With "!" added, the sixth code point is dropped and the letters stay whole.
    for (const Case& c :
         {Case{"a\tb\nc", "abc"}, Case{"\x7F\xC2\x85x", "x"}, Case{"\xFF\xFEok", "ok"},
          Case{"\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85\xD8\xAA", "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85\xD8\xAA"},
          Case{"abcdefgh", "abcde"},
          Case{"\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85\xD8\xAA!", "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85\xD8\xAA"}}) {
        // Text left by the previous case would count against the limit.
        input->SetText("");
        Type(c.typed);
        EXPECT_EQ(input->text(), c.kept) << c.typed;
    }
    input->SetText("\xD8\xB3\xD9\x84");
    Key(TextEdit::Kind::Backspace);
    EXPECT_EQ(input->text(), "\xD8\xB3") << "backspace takes one whole letter";
}

}  // namespace
}  // namespace engine
