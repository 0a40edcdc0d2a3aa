/*
 * Shows one tile as pictures spread over the three layers of its row: the cell at the back, the
 * face or lock above it, rings and spinning copies on top. The cell stays in place and serves as
 * the measure for touches and rings, while the face is what moves, changes and may be taken away.
 * Movements that replace each other go through newMotion(), and the brightness flash has a handle
 * of its own, so that it can run beside them.
 */
#include "board/view/tile_view.h"

#include "app/sheets.h"

#include <fmt/core.h>

#include <utility>

namespace quarvel {
namespace {

constexpr float cellAlpha = 0.7f;
constexpr float crossedOutAlpha = 0.1f;

// Digits are frames of the skin's sheet, with the digit as the frame number. Goals are single
// files, which RowStack tells apart by their missing sheet.
Image& addFace(Group& faces, Size size, const TileArt& art, rules::Tile tile) {
    if (!tile.isGoal())
        return faces.add<Image>(*art.skin, tile.digit(), size);
    if (!art.goalFile.empty())
        return faces.add<Image>(art.goalFile, size);
    return faces.add<Image>(fmt::format("assets/img/{}.png", tile.symbol), size);
}

// The first step also turns the face upright, because the bounce may cut off a refusal that had
// tilted it by up to 35 degrees.
void addBounce(Animation& chain) {
    chain.to({.scale = 0.75f, .rotation = 0}, 100ms, ease::outQuad).to({.scale = 1}, 250ms, ease::outBack);
}

} // namespace

TileView::TileView(RowLayers layers, Vec2 center, const BoardGrid& grid, const TileArt& art, rules::Tile tile)
    : overlays_(&layers.overlays),
      cell_(&layers.cells.add<Image>(globalSheet, GlobalFrame::cell, grid.tile())),
      face_(&addFace(layers.faces, grid.tile(), art, tile)), digit_(tile.digit()) {
    cell_->setPosition(center);
    cell_->setAlpha(cellAlpha);
    face_->setPosition(center);
    // A cleared digit stays faintly readable, whereas a cleared goal leaves an empty cell.
    if (tile.isCleared())
        face_->setAlpha(tile.isGoal() ? 0 : crossedOutAlpha);
    if (tile.isLocked()) {
        // The face exists behind the lock from the start, so unlock() has just to reveal it.
        face_->setVisible(false);
        lock_ = layers.faces.add<Image>("assets/img/hiddenNumber.png", grid.tile());
        lock_->setPosition(center);
    }
}

// Asks the cell and not the face, which may be scaled, turned or gone.
bool TileView::covers(Vec2 inRow) const {
    return Rect::around(cell_->position(), cell_->size()).contains(inRow);
}

void TileView::setHinted(bool isHinted) {
    isHinted_ = isHinted;
    showFrame();
}

void TileView::setSelected(bool isSelected) {
    constexpr float maskSide = 76;
    constexpr float glowScale = 1.3f;
    constexpr Duration turnTime = 1500ms;

    // Takes away the old ring first, so selecting twice does not stack two of them.
    selectionRing_.remove();
    if (!isSelected)
        return;
    Group& ring = overlays_->add<Group>();
    ring.setPosition(cell_->position());
    // The mask belongs to the group and the turn to the glow inside it, so the ring keeps its
    // outline while the light runs round. On a tile of 70 the mask measures 76 and the glow 91.
    ring.setMask("assets/img/tileSelectedMask.png", cell_->size() * (maskSide / BoardGrid::fullTileSize));
    Image& glow = ring.add<Image>("assets/img/tileSelected2.png", cell_->size() * glowScale);
    glow.animate().set({.rotation = 0}).to({.rotation = 360}, turnTime).repeat();
    selectionRing_ = ring;
}

void TileView::flashSelection(Duration duration) {
    setSelected(true);
    selectionRing_->animate().wait(duration).thenRemove();
}

void TileView::bounce() {
    addBounce(newMotion());
    // The ring has its own copy of the motion, as it lies in another layer than the face.
    if (selectionRing_) {
        Animation ringMotion = selectionRing_->animate();
        addBounce(ringMotion);
    }
}

void TileView::refuse() {
    newMotion()
        .to({.scale = 0.8f, .rotation = 35}, 160ms)
        .to({.scale = 0.85f, .rotation = -25}, 140ms)
        .to({.scale = 0.9f, .rotation = 10}, 110ms)
        .to({.scale = 0.95f, .rotation = -5}, 60ms)
        .to({.scale = 1, .rotation = 0}, 30ms);
}

void TileView::flashHintRing() {
    constexpr float ringSide = 77;
    // The skin is recognised by the address of its sheet.
    const int frame = face_->sheet() == &numeros4Sheet ? GlobalFrame::hintRingSkin4 : GlobalFrame::hintRing;
    Image& ring =
        overlays_->add<Image>(globalSheet, frame, cell_->size() * (ringSide / BoardGrid::fullTileSize));
    ring.setPosition(cell_->position());
    ring.animate().wait(1000ms).to({.alpha = 0}, 350ms).thenRemove();
}

void TileView::flashDigit(int digit) {
    // The digit is remembered, so that a later setHinted() picks the frame of the new one.
    digit_ = digit;
    showFrame();
    flash_.cancel();
    flash_ = face_->animate()
                 .to({.brightness = 0.65f}, 300ms)
                 .wait(100ms)
                 .to({.brightness = 0}, 1000ms, ease::outCubic);
}

void TileView::unlock() {
    lock_.remove();
    face_->setVisible(true);
    face_->setScale(0.01f);
    newMotion().to({.scale = 1}, 250ms, ease::outBack);
}

void TileView::crossOut() {
    face_->setAlpha(crossedOutAlpha);
}

Duration TileView::spinAway(Duration delay) {
    constexpr Duration spinTime = 300ms;
    // The copy lies in the overlays and spins above the faces, while the tile itself is crossed
    // out at once, without waiting for the delay. It needs a face from a sheet, so this is for
    // digits and not for goals.
    Image& copy = overlays_->add<Image>(*face_->sheet(), face_->frame(), face_->size());
    copy.setPosition(face_->position());
    copy.animate().wait(delay).to({.brightness = 0.5f}, 10ms);
    copy.animate().wait(delay).to({.scale = 0.01f, .rotation = 45}, spinTime, ease::inSine).thenRemove();
    crossOut();
    return delay + spinTime;
}

// Moves the face itself into the layer instead of copying it. From then on `face_` is null:
// vanish() allows for that, but the methods that animate or recolour the face must not be called.
Image& TileView::takeGoal(Group& layer) {
    Image& goal = *std::exchange(face_, nullptr);
    layer.adopt(goal);
    // The position was relative to the row and has to be set anew in the layer's coordinates.
    goal.setPosition(layer.toLocal(center()));
    return goal;
}

Duration TileView::growIn(Duration delay) {
    constexpr Duration growTime = 30ms;
    cell_->setVisible(false);
    face_->setAlpha(0);
    face_->setScale(0.5f);
    // The cell appears when its face has reached full size. The callback holds the cell's pointer
    // and not `this`, since the TileView may move in memory when its row gets another tile.
    face_->animate().wait(delay).to({.scale = 1, .alpha = 1}, growTime, ease::outCubic).call([cell = cell_] {
        cell->setVisible(true);
    });
    return delay + growTime;
}

void TileView::vanish(Duration delay) {
    for (Image* picture : {cell_, face_, tied_.get()}) {
        // The face is null once takeGoal() has handed it over.
        if (picture)
            picture->animate()
                .wait(delay)
                .to({.scale = 0.2f}, shrinkTime, ease::inQuad)
                .to({.alpha = 0}, fadeTime);
    }
}

// Stops the previous motion, so that two chains do not pull at the face's scale and rotation at
// the same time.
Animation& TileView::newMotion() {
    motion_.cancel();
    motion_ = face_->animate();
    return motion_;
}

// The frame depends on both the digit and the hint, so whichever changes, the other is kept.
void TileView::showFrame() {
    face_->setFrame(isHinted_ ? TileFrame::hinted(digit_) : digit_);
}

} // namespace quarvel
