/*
 * Builds an opponent's animations, and the frames they share, from the script's layers, poses and
 * steps. The constructor sets up the layers in their rest pose, and a step starts from a copy of
 * that and lays its own poses over it. addAnimation numbers an animation and reads its steps,
 * which cut parts from the drawing, register them as sprites and store the resulting frame.
 * archetype() and contactSheet() give out what has been added so far, so they belong after the
 * last addAnimation.
 */
#include "OpponentFigure.h"

#include <algorithm>
#include <numeric>

namespace pack {
namespace {

constexpr std::string_view kRestPose = "rest";
constexpr std::string_view kShiftKey = "shift";

/// The table draws the opponent's wager behind the figure during these animations only.
constexpr uint8_t kFirstOverWager = 3;
// Together with the first number this sets aside 3 to 8.
constexpr uint8_t kOverWagerCount = 6;

/// The game's animation clock has 16 bits, and must hold the last frame's time on top of this.
constexpr int kMaxAnimationMs = 60'000;
/// Deep enough for any animation that does not include itself.
constexpr int kMaxNesting = 4;
constexpr int kMaxShift = 150;
constexpr int kNormalPace = 100;

constexpr int kSheetColumns = 10;
constexpr Color kSheetWall = 0x3A1630;
constexpr Color kSheetFelt = 0x17744C;

// Moves a part relative to where it is, so shifts add up. A layer that shows nothing has no part
// to move and stays empty.
void shift(std::optional<Archetype::Part>& part, const Entry& distance) {
    const std::vector<Entry> xy = distance.items();
    if (xy.size() != 2) {
        distance.refuse("must be [x, y]");
    } else if (part) {
        part->x = static_cast<int16_t>(part->x + xy[0].integer(-kMaxShift, kMaxShift));
        part->y = static_cast<int16_t>(part->y + xy[1].integer(-kMaxShift, kMaxShift));
    }
}

void drawPart(Bitmap& cell, const Archetype::Part& part, const Bitmap& picture) {
    // The picture is kept unmirrored and the sprite number tells how to show it. For a mirrored
    // part 10 pixels wide, column 0 is read from column 9.
    const bool mirrored = SpriteTable::isMirrored(part.sprite);
    for (int row = 0; row < picture.height; ++row) {
        for (int column = 0; column < picture.width; ++column) {
            const Color color = picture.at(mirrored ? picture.width - 1 - column : column, row);
            // Changes figure coordinates to cell coordinates by adding 80 and 144. A shift can
            // carry a part beyond the cell, so pixels outside are skipped.
            const int x = part.x + column - OpponentDrawing::kLeft;
            const int y = part.y + row - OpponentDrawing::kTop;
            if (color != kTransparent && x >= 0 && x < cell.width && y >= 0 && y < cell.height)
                cell.at(x, y) = color;
        }
    }
}

Bitmap drawFrame(const Archetype::Frame& frame, const SpriteTable& sprites) {
    // The top of the rail is 6 rows above the figure's origin, at row 138. The rows above it get
    // the wall's colour and the rest stay felt.
    constexpr int kRailTop = -6 - OpponentDrawing::kTop;
    Bitmap cell = Bitmap::filled(OpponentDrawing::kWidth, OpponentDrawing::kHeight, kSheetFelt);
    std::fill_n(cell.pixels.begin(), kRailTop * cell.width, kSheetWall);
    // A frame lists its front part first, so it is painted from the end.
    std::for_each(frame.rbegin(), frame.rend(),
                  [&](const Archetype::Part& part) { drawPart(cell, part, sprites.pictureOf(part.sprite)); });
    return cell;
}

} // namespace

OpponentFigure::OpponentFigure(const OpponentScript& script, OpponentDrawing& drawing, SpriteTable& sprites)
    : m_script(script), m_drawing(drawing), m_sprites(sprites),
      m_pacePercent(script.setting("pace").integerOr(kNormalPace, kNormalPace / 2, kNormalPace * 2)) {
    // The layers are listed from back to front, and have no part until a pose gives them one.
    for (const Entry& layer : script.setting("layers").items())
        m_atRest.push_back({layer.text()});
    if (m_atRest.size() > Archetype::kMaxCount)
        script.setting("layers").refuse("has more than " + std::to_string(Archetype::kMaxCount) + " layers");
    // Must come before the rest pose is applied, because place() reads the flag to position a
    // part.
    for (const Entry& name : script.setting("mirrored").items()) {
        if (Layer* layer = findLayer(m_atRest, name.text(), name))
            layer->mirrored = true;
    }

    // The position in this list decides the animation's number, as nextNumber() shows.
    for (const Entry& animation : script.setting("over_wager").items())
        m_overWager.push_back(script.follow("animations", animation).key());
    if (m_overWager.size() > kOverWagerCount)
        script.setting("over_wager").refuse("has more than " + std::to_string(kOverWagerCount) + " names");

    const Entry rest = script.find("poses", kRestPose);
    if (!rest)
        rest.refuse("is missing");
    // Layers that the rest pose does not name stay empty.
    applyPose(m_atRest, rest);
}

uint8_t OpponentFigure::addAnimation(const Entry& reference) {
    const Entry steps = m_script.follow("animations", reference);
    // An animation that is asked for again keeps its number, and its steps are not read twice.
    if (const auto known = m_numbers.find(steps.key()); known != m_numbers.end())
        return known->second;

    const uint8_t number = m_numbers[steps.key()] = nextNumber(steps.key());
    // A reserved number can lie beyond the end, and the gap is then filled with empty animations.
    // The reference taken next holds while the steps are read, because that adds frames but no
    // animations.
    m_archetype.animations.resize(std::max<size_t>(m_archetype.animations.size(), number + 1));
    Archetype::Animation& animation = m_archetype.animations[number];
    appendSteps(animation, steps, 0);
    if (steps && (animation.empty() || animation.size() > Archetype::kMaxCount))
        steps.refuse("must have from 1 to " + std::to_string(Archetype::kMaxCount) + " steps");
    if (durationMs(number) > kMaxAnimationMs)
        steps.refuse("lasts more than " + std::to_string(kMaxAnimationMs) + " ms");
    return number;
}

int OpponentFigure::durationMs(uint8_t animation) const {
    const Archetype::Animation& steps = m_archetype.animations[animation];
    return std::accumulate(steps.begin(), steps.end(), 0,
                           [](int sum, const Archetype::Step& step) { return sum + step.durationMs; });
}

Archetype OpponentFigure::archetype() const {
    Archetype archetype = m_archetype;
    // Numbers that were kept for animations over the wager and not needed still have to be playable.
    for (Archetype::Animation& animation : archetype.animations) {
        // The single step shows frame 0 for one tick.
        if (animation.empty())
            animation.push_back({0, Archetype::kTickMs});
    }
    return archetype;
}

Bitmap OpponentFigure::contactSheet() const {
    // Frames with the same sprites in the same order count as one picture, even if their positions
    // differ, and the first of them is drawn.
    std::set<std::vector<int16_t>> combinations;
    std::vector<const Archetype::Frame*> shown;
    for (const Archetype::Frame& frame : m_archetype.frames) {
        std::vector<int16_t> parts;
        for (const Archetype::Part& part : frame)
            parts.push_back(part.sprite);
        if (combinations.insert(parts).second)
            shown.push_back(&frame);
    }

    const int count = static_cast<int>(shown.size());
    // Rounds up, so 23 pictures take 3 rows. Without any picture the sheet is still one blank row.
    const int rows = std::max(1, (count + kSheetColumns - 1) / kSheetColumns);
    Bitmap sheet =
        Bitmap::filled(kSheetColumns * OpponentDrawing::kWidth, rows * OpponentDrawing::kHeight, kSheetWall);
    for (int i = 0; i < count; ++i) {
        Bitmap cell = drawFrame(*shown[i], m_sprites);
        // Cell 12 goes to column 2 of row 1.
        for (int y = 0; y < cell.height; ++y)
            std::copy_n(&cell.at(0, y), cell.width,
                        &sheet.at(i % kSheetColumns * cell.width, i / kSheetColumns * cell.height + y));
    }
    return sheet;
}

// A name listed under over_wager gets 3 plus its place in the list. The others are counted
// upwards, and the count jumps from 3 to 9 to leave the reserved numbers free, whether they are
// used or not.
uint8_t OpponentFigure::nextNumber(const std::string& animation) {
    const auto listed = std::find(m_overWager.begin(), m_overWager.end(), animation);
    if (listed != m_overWager.end())
        return static_cast<uint8_t>(kFirstOverWager + (listed - m_overWager.begin()));
    if (m_nextNumber == kFirstOverWager)
        m_nextNumber += kOverWagerCount;
    return m_nextNumber++;
}

// A step that is a string is replaced by the steps of the animation it names. The depth ends the
// recursion when an animation includes itself, directly or through another.
void OpponentFigure::appendSteps(Archetype::Animation& animation, const Entry& steps, int depth) {
    for (const Entry& step : steps.items()) {
        if (!step.node()->is_string())
            animation.push_back(readStep(step));
        else if (depth < kMaxNesting)
            appendSteps(animation, m_script.follow("animations", step), depth + 1);
        else
            step.refuse("nests animations too deeply: does one include itself?");
    }
}

Archetype::Step OpponentFigure::readStep(const Entry& step) {
    const std::vector<Entry> words = step.items();
    if (words.empty()) {
        step.refuse("must be [milliseconds, poses...] or the name of an animation");
        return {};
    }
    // A fresh copy of the rest pose, so nothing carries over from the step before. The poses are
    // applied in the order given, and a later one overrides an earlier one on the same layer.
    Layers layers = m_atRest;
    for (size_t i = 1; i < words.size(); ++i)
        applyPose(layers, m_script.follow("poses", words[i]));

    // A pace of 50 turns 1000 ms into 2000 ms. Multiplying first keeps the precision, and the half
    // tick added below rounds to the nearest whole tick.
    const int pacedMs = words[0].integer(Archetype::kTickMs, kMaxAnimationMs) * kNormalPace / m_pacePercent;
    const int ticks = (pacedMs + Archetype::kTickMs / 2) / Archetype::kTickMs;
    return {addFrame(layers), ticks * Archetype::kTickMs};
}

void OpponentFigure::applyPose(Layers& layers, const Entry& pose) {
    // New parts are placed before any shift is applied, so the order within the pose does not
    // matter. A layer that is shifted but not placed moves the part it already had.
    for (const Entry& part : pose.members()) {
        if (Layer* layer = part.key() == kShiftKey ? nullptr : findLayer(layers, part.key(), part))
            layer->part = place(part, layer->mirrored);
    }
    for (const Entry& distance : pose[kShiftKey].members()) {
        if (Layer* layer = findLayer(layers, distance.key(), distance))
            shift(layer->part, distance);
    }
}

std::optional<Archetype::Part> OpponentFigure::place(const Entry& part, bool mirrored) {
    const OpponentDrawing::Cutout& cutout = m_drawing.cut(part.text());
    if (!cutout.error.empty()) {
        part.refuse(cutout.error);
        // Leaves the layer empty, so the other layers can still be read and checked.
        return std::nullopt;
    }
    // Mirrors around the figure's origin: a part at x 10 with width 20 covers 10 to 29 and moves
    // to -30 to -11, so its left edge becomes -30.
    const int x = mirrored ? -cutout.x - cutout.picture.width : cutout.x;
    return Archetype::Part{m_sprites.add(cutout.picture, mirrored), static_cast<int16_t>(x),
                           static_cast<int16_t>(cutout.y)};
}

int16_t OpponentFigure::addFrame(const Layers& layers) {
    Archetype::Frame frame;
    for (const Layer& layer : layers) {
        // Inserting at the front turns the back-to-front layers into a front-to-back frame. Empty
        // layers take no place in it.
        if (layer.part)
            frame.insert(frame.begin(), *layer.part);
    }
    std::vector<Archetype::Frame>& frames = m_archetype.frames;
    // Equal frames are stored once and share an index. When none is found, the index equals the
    // size, which is where push_back puts the new frame.
    const auto index = std::find(frames.begin(), frames.end(), frame) - frames.begin();
    if (index == std::ssize(frames))
        frames.push_back(std::move(frame));
    return static_cast<int16_t>(index);
}

OpponentFigure::Layer* OpponentFigure::findLayer(Layers& layers, const std::string& name,
                                                 const Entry& reference) {
    for (Layer& layer : layers) {
        if (layer.name == name)
            return &layer;
    }
    // Callers pass over a null result, so a wrong name affects that one reference and the rest is
    // still applied.
    reference.refuse("there is no \"" + name + "\" among the layers");
    return nullptr;
}

} // namespace pack
