#pragma once
// The colour set of the current theme, read by every coloured element of the board. A minimal
// form holding the colours the board reads; the theme code fills it.
namespace tilefall {

class UIColor {
  public:
    struct Color {
        float r = 1.f, g = 1.f, b = 1.f, a = 1.f;
        bool operator==(const Color&) const = default;
        static Color Lerp(Color from, Color to, float t) {
            return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                    from.a + (to.a - from.a) * t};
        }
    };

    Color btnMenuColor;
    Color stackLetter_normal{0.96f, 0.93f, 0.86f, 1.f};
    Color stackLetter_selected{1.f, 0.78f, 0.35f, 1.f};
    Color stackLetter_fade;
    Color base_LayerBack;
    Color base_LayerTop;
    Color textColor{0.2f, 0.2f, 0.25f, 1.f};
    Color wordHolder_LayerBack;
    Color wordHolder_LayerTop;
    Color guideColor{0.55f, 0.85f, 0.55f, 1.f};
};

}  // namespace tilefall
