/*
 * Applies the input's queued edits to a UTF-8 string and keeps the shown text and caret in step
 * with it. Update runs a frame's edits in order through Accept and DropLastCodePoint, then calls
 * Refresh and raises onValueChanged at most once. SetText filters through the same Accept and
 * refreshes, but raises no signal. OnEnable and OnDisable keep one registration with the engine's
 * input, tracked by counted_.
 */
#include "engine/TextInput.h"

#include "engine/Engine.h"
#include "engine/FontService.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"

namespace engine {

namespace {

// The length of the UTF-8 sequence starting at `lead`, 0 for a byte that cannot start one.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 could begin only overlong forms, and a lead above 0xF4 would pass U+10FFFF, so
    // they are refused here along with the continuation bytes 0x80 to 0xBF.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// Decodes one well-formed sequence at `at`; false for a malformed one.
bool Decode(std::string_view s, std::size_t at, char32_t& out, int& length) {
    length = SequenceLength(static_cast<unsigned char>(s[at]));
    if (length == 0 || at + static_cast<std::size_t>(length) > s.size()) return false;
    // The shift leaves the lead's payload bits: for length 3 the mask is 0x0F, so 0xE2 contributes
    // 2.
    char32_t c = length == 1 ? static_cast<unsigned char>(s[at])
                             : static_cast<unsigned char>(s[at]) & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(s[at + static_cast<std::size_t>(i)]);
        if ((b & 0xC0) != 0x80) return false;
        c = (c << 6) | (b & 0x3F);
    }
    // Indexed by length, the smallest code point that needs that many bytes. It rejects overlong
    // forms: E0 80 80 decodes to 0, which is below 0x800.
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kMin[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    out = c;
    return true;
}

bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

// Counts the bytes that are not continuation bytes, which equals the number of code points only
// when the string is well formed.
int CountCodePoints(std::string_view s) {
    int n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

std::string TextInput::Accept(const std::string& current, std::string_view typed, int limit) {
    std::string out = current;
    int count = CountCodePoints(out);
    std::size_t at = 0;
    while (at < typed.size()) {
        char32_t c = 0;
        int length = 0;
        if (!Decode(typed, at, c, length)) {
            // Skipping a single byte lets decoding pick up again at the next good lead: in C3 41
            // the C3 is dropped and the "A" is kept.
            ++at;
            continue;
        }
        if (!IsControl(c)) {
            // Tested after the control check, so dropped characters use up none of the limit. A
            // `current` already over the limit is returned as it is, not shortened.
            if (limit > 0 && count >= limit) break;
            out.append(typed.substr(at, static_cast<std::size_t>(length)));
            ++count;
        }
        at += static_cast<std::size_t>(length);
    }
    return out;
}

std::string TextInput::DropLastCodePoint(const std::string& text) {
    // Walks back over continuation bytes to the lead, then cuts before it: for 61 C3 A9 `end` goes
    // from 3 to 2 and one byte, "a", remains.
    std::size_t end = text.size();
    while (end > 0 && (static_cast<unsigned char>(text[end - 1]) & 0xC0) == 0x80) --end;
    return end > 0 ? text.substr(0, end - 1) : std::string{};
}

bool TextInput::HoldsRightToLeft(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        char32_t c = 0;
        int length = 0;
        if (!Decode(text, at, c, length)) {
            ++at;
            continue;
        }
        if ((c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF))
            return true;
        at += static_cast<std::size_t>(length);
    }
    return false;
}

void TextInput::SetText(const std::string& text) {
    text_ = Accept({}, text, characterLimit);
    Refresh();
}

void TextInput::OnEnable() {
    // The flag lets a repeated enable or disable leave the input's count balanced.
    if (!counted_) Engine::Instance().input().AddTextInput();
    counted_ = true;
    Refresh();
}

void TextInput::OnDisable() {
    if (counted_) Engine::Instance().input().RemoveTextInput();
    counted_ = false;
}

void TextInput::Update() {
    const auto& edits = Engine::Instance().input().TextEdits();
    if (edits.empty()) return;
    // Comparing with the text before the whole batch means that a letter typed and erased in one
    // frame raises no change.
    const std::string before = text_;
    for (const TextEdit& edit : edits) {
        switch (edit.kind) {
            case TextEdit::Kind::Insert:
                text_ = Accept(text_, edit.text, characterLimit);
                break;
            case TextEdit::Kind::Backspace:
                text_ = DropLastCodePoint(text_);
                break;
            case TextEdit::Kind::Submit:
                // Listeners get the text as it stands at this point of the batch, before later
                // edits and before onValueChanged.
                onSubmit.Invoke(text_);
                break;
        }
    }
    if (text_ != before) {
        Refresh();
        onValueChanged.Invoke(text_);
    }
}

void TextInput::Refresh() {
    if (!textComponent) return;
    textComponent->SetText(displayForm ? displayForm(text_) : text_);
    if (!caret) return;
    const RectTransform& box = textComponent->rectTransform();
    const float size = textComponent->renderedFontSize();
    // Measures what the Text component holds, not text_, because displayForm may have changed it.
    const float width =
        text_.empty() ? 0.f
                      : FontService::Current().Measure(textComponent->text(), textComponent->font(), size).x;
    const Rect r = box.rect();
    const bool atLeft = caretAtLeft && HoldsRightToLeft(text_);
    float x = 0;
    switch (textComponent->alignment()) {
        case TextAnchor::UpperLeft:
        case TextAnchor::MiddleLeft:
        case TextAnchor::LowerLeft:
            x = atLeft ? r.x : r.x + width;
            break;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            x = atLeft ? r.x + r.width - width : r.x + r.width;
            break;
        default:
            // Centred text reaches half its width to either side of the middle: in a box from 0 to
            // 300, a width of 100 puts x at 200, or at 100 for the left end.
            x = r.x + r.width / 2 + (atLeft ? -width / 2 : width / 2);
            break;
    }
    // The caret shares the text's parent, so text-local x is turned into the parent's units.
    const Vec2 local = box.localPosition();
    RectTransform& c = caret->rectTransform();
    // The 6 units move the caret off the text's end, outwards on either side. Its height is the
    // middle of the box whatever the vertical alignment.
    c.SetLocalPosition({local.x + x + (atLeft ? -6.f : 6.f), local.y + r.y + r.height / 2});
}

}  // namespace engine
