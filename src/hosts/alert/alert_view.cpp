/*
 * Builds the whole alert in the constructor. Texts and buttons are stacked downwards in design
 * units, each step handing on the bottom edge it reached, and the paper and the scale follow from
 * the final height. A press reaches onButton_ with the button's index.
 */
#include "hosts/alert/alert_view.h"

#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/text.h"

namespace quarvel {
namespace {

/// The card is laid out for a screen whose shorter side is this long, and then scaled.
constexpr float designSide = 576;
constexpr float cardWidth = 500;
constexpr float padding = 28;
constexpr float gap = 14;
constexpr float innerWidth = cardWidth - 2 * padding;
constexpr float buttonHeight = 60;

constexpr std::string_view font = "Nunito-ExtraBold";
constexpr Color titleColor = Color::rgb(0x3B2010);
constexpr Color messageColor = Color::rgb(0x5C3D26);
constexpr Color cardColor = Color::rgb(0xFFF8E8);
constexpr Color buttonColor = Color::rgb(0x7A4622);
constexpr Color dimColor{0, 0, 0, 0.55f};

class AlertButton : public Group {
public:
    AlertButton(Stage& stage, std::string_view label, Size size, Callback onPress) : Group(stage, size) {
        auto& face = add<RoundedRectangle>(size, 16.0f, buttonColor);
        add<Text>(label, TextStyle{.font = font, .size = 24}).shrinkToFit({.width = size.width - 2 * gap});

        // The result is true even outside the button, so it keeps a finger that slides off and
        // back; lifting it outside presses nothing.
        onTouch([this, &face, onPress = std::move(onPress)](const Touch& touch) {
            const bool isInside = stageBounds().contains(touch.position);
            const bool isHeld = touch.phase == TouchPhase::began || touch.phase == TouchPhase::moved;
            face.setExposure(isHeld && isInside ? 0.4f : 0.0f);
            // Comes after the change to the face, because onPress can remove the whole view, as
            // StageDialogs::answer() does.
            if (touch.phase == TouchPhase::ended && isInside)
                onPress();
            return true;
        });
    }
};

} // namespace

AlertView::AlertView(Stage& stage, const Alert& alert, std::function<void(int)> onButton)
    : Group(stage), onButton_(std::move(onButton)) {
    const Rect screen = stage.screen().visible;
    setPosition(screen.center());
    // card_ already exists through its member initializer, so the dimming has to be sent behind
    // it.
    add<Rectangle>(screen.size(), dimColor).toBack();
    swallowTouches();

    float bottom = addParagraph(alert.title, 30, titleColor, padding);
    bottom = addParagraph(alert.message, 23, messageColor, bottom);
    const float height = addButtons(alert.buttons, bottom + gap / 2) + padding;

    // Added last, since its height is known only now, and therefore sent behind the texts and
    // buttons.
    auto& paper = card_.add<RoundedRectangle>(Size{cardWidth, height}, 26.0f, cardColor);
    paper.setStroke(buttonColor, 3);
    paper.setAnchor(anchor::top);
    paper.toBack();

    // The second limit keeps a gap above and below a tall card. On a screen of 1280 by 720, a
    // height of 400 gives 720 / 576 = 1.25, but 700 gives 720 / 728, about 0.99.
    const float scale = std::min(std::min(screen.width(), screen.height()) / designSide,
                                 screen.height() / (height + 2 * gap));
    card_.setScale(scale);
    card_.setY(-height * scale / 2);
}

float AlertView::addParagraph(std::string_view text, float fontSize, Color color, float top) {
    if (text.empty())
        return top;
    auto& paragraph = card_.add<Text>(
        text, TextStyle{.font = font, .size = fontSize, .color = color, .wrapWidth = innerWidth});
    paragraph.place(anchor::top, {0, top});
    return top + paragraph.height() + gap;
}

// Two buttons share a row; more would leave their labels no room, so they are stacked.
float AlertView::addButtons(const std::vector<std::string>& labels, float top) {
    const int columns = labels.size() == 2 ? 2 : 1;
    // The columns and the gaps between them fill innerWidth: two are (444 + 14) / 2 - 14 = 215
    // wide, with left edges at -222 and 7.
    const Size size{(innerWidth + gap) / static_cast<float>(columns) - gap, buttonHeight};
    // Stays a default Rect without labels, so at least one is needed for a meaningful bottom;
    // StageDialogs::showAlert() sees to that.
    Rect place;
    int index = 0;
    for (const std::string& label : labels) {
        const int row = index / columns;
        const Vec2 corner{static_cast<float>(index % columns) * (size.width + gap) - innerWidth / 2,
                          static_cast<float>(row) * (size.height + gap) + top};
        place = Rect::fromCorner(corner, size);
        card_.add<AlertButton>(label, size, [this, index] { onButton_(index); }).setPosition(place.center());
        ++index;
    }
    return place.bottom;
}

} // namespace quarvel
