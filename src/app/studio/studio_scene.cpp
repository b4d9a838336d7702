/*
 * Builds the level editor's scene (board, bar of values, palette of shapes, colours and tools) and
 * the scene that plays the edited level. Edits run one way: a button or a finger asks the
 * session's LevelDraft for a change and hands the result to StudioSession::Edit. Nothing is
 * redrawn at that point; StudioView compares the session's revision and the screen size with what
 * it last showed each frame, and rebuilds the board and its texts when either differs. A drag is
 * drawn as a separate ghost piece and reaches the draft when the finger lifts. The callbacks hold
 * plain pointers to the session and its draft, so both must outlive the scene.
 */
#include "app/studio/studio_scene.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/studio/measure_panel.h"
#include "app/studio/studio_session.h"
#include "engine/camera/camera.h"
#include "engine/core/callback.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/touch/touch_input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "game/board/board_backdrop.h"
#include "game/board/board_keep_out.h"
#include "game/board/draggable_item.h"
#include "game/board/draggable_item_container.h"
#include "game/board/item_tables.h"
#include "game/board/layout_settings.h"
#include "game/board/tile.h"
#include "game/board/tile_prefab.h"
#include "game/board/wrapper_container_item.h"
#include "game/game_scene.h"
#include "game/ui/interface_parts.h"

namespace blockfuze::app::studio {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = interface_parts;

// The two panels' size in reference pixels; on a tall screen the bar stands
// above the board and the palette below it, on a wide one at its sides.
constexpr float kPanelWidth = 1060, kBarHeight = 400, kPaletteHeight = 440;
constexpr float kFont = 40, kSmallFont = 34;
const Padding kBoardPadding{0.3f, 0.4f, 0.3f, 0.4f};
constexpr Color kChosen = Color::Hex(0x2fae62);
constexpr Color kMessageInk = Color::Hex(0xffb4a0);
constexpr Color kNoticeInk = Color::Hex(0xa8e6bf);

// The panel gets a size but no position here; StudioView::Layout anchors it on the first update
// and again when the screen size changes.
GameObject& Panel(GameObject& canvas, const std::string& name, float height) {
  GameObject& o = ui::Element(canvas, name, {.size = {kPanelWidth, height}});
  ui::AddImage(o, ui::Rounded(0.08f), ui::kBarColor);
  o.AddComponent<BoardKeepOut>();
  return o;
}

// An item colour's tint from the colour table; the fuze item is dark.
Color ColourOf(const WrapperColor* colours, int colour) {
  // The fuze id is answered before the table is looked at, so it needs no entry there.
  if (colour == DraggableItem::kFuzeId) return Color::Hex(0x3a3f55);
  // A missing table, a negative id or an id past the table's end falls through to white.
  if (colours && colour >= 0 && static_cast<std::size_t>(colour) < colours->Colors.size())
    return colours->Colors[static_cast<std::size_t>(colour)];
  return Color::White();
}

// The held piece and its drop cells draw over the board's pieces.
constexpr int kDropCellOrder = 50;
// Added once to each ghost sprite below kDropCellOrder: one at order 3 goes to 103, above the drop
// cells at 50, and is then no longer low enough to be lifted again.
constexpr int kGhostOrderLift = 100;

// Offsets count from the parent's top left corner, with y growing downwards.
ui::Place TopLeft(float x, float y, float w, float h) {
  return {.anchor = {0, 0}, .pivot = {0, 0}, .position = {x, y}, .size = {w, h}};
}

// Draws the session's draft and turns finger events into edits of it. BuildStudioScene sets
// `session` and `touch` before the first Update, which uses both without a null check.
class StudioView : public engine::Component {
 public:
  StudioSession* session = nullptr;
  engine::TouchInput* touch = nullptr;
  engine::Handle<GameObject> bar, palette;
  engine::Handle<engine::Text> levelValue, widthValue, heightValue, movesValue, message, shapeText;
  std::vector<engine::Handle<engine::Text>> goalValues;
  engine::Handle<engine::Image> placeFace, removeFace;
  // The preview's items: where each stands, its face and its ring.
  std::vector<engine::Handle<GameObject>> previewItems, previewRings;
  // The three preview lists run in parallel: index k is the same slot in each, so they must be
  // filled together. ShowPreview takes its count from previewItems alone.
  std::vector<engine::Handle<engine::Image>> previewFaces;

  // A press on a piece picks it up; it is drawn at the finger once the finger moves.
  void FingerDown(const engine::Finger& finger) {
    // One piece is held at a time: a new press lets go of whatever an earlier finger held.
    EndDrag();
    const auto [c, r] = CellAt(finger.world);
    // A press off the board or on an empty cell leaves drag_.entry at -1, which ShowDrag and
    // FingerUp read as nothing held.
    if (!OnBoard(c, r) || session->draft().EntryAt(c, r) < 0) return;
    drag_ = {.finger = finger.id, .entry = session->draft().EntryAt(c, r), .column = c, .row = r};
  }

  void FingerTap(const engine::Finger& finger) {
    const auto [c, r] = CellAt(finger.world);
    if (!OnBoard(c, r)) return;
    LevelDraft& d = session->draft();
    // The tool in hand decides what a tap does: Place puts the chosen shape at the cell, any other
    // tool removes there.
    session->Edit(session->tool() == Tool::Place ? d.Place(c, r) : d.Remove(c, r));
  }

  // The drop: the move is made (or refused in words) only now.
  void FingerUp(const engine::Finger& finger) {
    // The copy must come first, because EndDrag resets drag_ and the checks below would find
    // nothing held.
    const Drag held = drag_;
    EndDrag();
    // A tap is left to FingerTap. The finger must also have moved and be the one that picked the
    // piece up.
    if (finger.tap || !finger.moved || held.entry < 0 || held.finger != finger.id) return;
    const auto [c2, r2] = CellAt(finger.world);
    // Dropping the piece in the cell it was picked up by changes nothing, so no edit is sent.
    if (c2 == held.column && r2 == held.row) return;
    session->Edit(session->draft().Move(held.column, held.row, c2, r2));
  }

 protected:
  void Update() override {
    // Runs before the revision check, since it may end the drag and set shownRevision_ to -1,
    // which then redraws the board in this same frame.
    ShowDrag();
    const Vec2 screen = services().input->screenSize();
    if (session->revision() == shownRevision_ && screen.x == shownScreen_.x && screen.y == shownScreen_.y) return;
    // Must compare with the old shownScreen_, so it stands before the line that updates it. That
    // starts at 0 by 0, so the first real screen size always lays the panels out.
    if (screen.x != shownScreen_.x || screen.y != shownScreen_.y) Layout(IsLandscape(screen));
    shownRevision_ = session->revision();
    shownScreen_ = screen;
    DrawBoard();
    ShowValues();
  }

 private:
  // The piece a finger holds: the cell it was picked up by, and where it is drawn now.
  struct Drag {
    int finger = 0;
    // An index into the record's LevelDataList; -1 means nothing is held.
    int entry = -1;
    int column = 0, row = 0;
    int shownColumn = 0, shownRow = 0;
  };

  // While the finger moves, the held piece is drawn at the cell under it
  // (each of its items' cells ringed as accepted or refused), over the board;
  // the piece left behind is dimmed.
  void ShowDrag() {
    if (drag_.entry < 0) return;
    const engine::Finger* finger = nullptr;
    for (const engine::Finger& f : touch->fingers())
      if (f.id == drag_.finger) finger = &f;
    if (!finger) return EndDrag();  // lifted without a report (the touch was turned off)
    if (!finger->moved) return;
    const LevelDraft& d = session->draft();
    const auto& entries = *d.record().LevelDataList;
    // The record can change while a piece is held, for instance by an undo, so the index is
    // checked again before the list is read.
    if (static_cast<std::size_t>(drag_.entry) >= entries.size()) return EndDrag();
    const auto [c, r] = CellAt(engine::TouchInput::ScreenToWorld(gameObject().world(), finger->screen));
    // Still over the same cell: the ghost's place and ring colours hold, and only sprites added
    // since need lifting.
    if (ghost_.get() && c == drag_.shownColumn && r == drag_.shownRow) return RaiseGhost();
    drag_.shownColumn = c;
    drag_.shownRow = r;
    const auto& entry = entries[static_cast<std::size_t>(drag_.entry)];
    // The piece shifts by as many cells as the finger has, so the finger stays on the part it took
    // hold of. An entry at x 3 picked up by column 4, with the finger now over column 6, is drawn
    // at 3 + 6 - 4 = 5.
    const Vec2 origin{static_cast<float>(entry.PositionX + c - drag_.column),
                      static_cast<float>(entry.PositionY + r - drag_.row)};
    // An empty reason means the move would be accepted. This only asks; the draft is changed in
    // FingerUp.
    const bool accepted = d.WhyNotMove(drag_.column, drag_.row, c, r).empty();
    const ContainerTemplate& t = d.templates().DraggableItemContainers[static_cast<std::size_t>(entry.PrefabID)];
    engine::World& world = gameObject().world();
    // The ghost is built once a drag, on the first frame the finger has moved; later frames just
    // move and recolour it.
    if (!ghost_.get()) {
      GameObject& root = world.CreateObject(kDragGhostName);
      ghost_.Reset(&root);
      // The ghost gets empty board arrays, unlike the pieces in DrawBoard, so it is not tied to
      // the arrays the board's pieces share.
      DraggableItemContainer& piece = InstantiateContainer(world, t, entry.PrefabID, &root, {0, 0, 0}, {});
      if (entry.ColorID) {
        auto& ids = piece.DraggableItemsIds();
        // Copies as many colours as both lists hold: two colours for three items set the first
        // two.
        for (std::size_t k = 0; k < entry.ColorID->size() && k < ids.size(); ++k) ids[k] = (*entry.ColorID)[k];
      }
      for (std::size_t k = 0; k < t.Items.size(); ++k) {
        GameObject& cell = world.CreateObject(ui::Indexed("StudioDropCell", static_cast<int>(k)), &root);
        // Half a cell right and down reaches the cell's middle, as a cell covers x..x+1 and
        // y-1..y: an item at (1, 2) is ringed around (1.5, 1.5). The position is local to the
        // ghost, so the ring follows it.
        cell.SetLocalPosition({static_cast<float>(t.Items[k].X) + 0.5f, static_cast<float>(t.Items[k].Y) - 0.5f, 0});
        engine::Sprite sprite = engine::Sprite::Of(engine::SpriteShape::RoundedRect);
        sprite.radius = 0.2f;
        cell.AddComponent<engine::SpriteRenderer>(sprite, kDropAccepted, kDropCellOrder).size = {1.0f, 1.0f};
      }
      // Standing inside the build branch, this dims the piece once; run every frame, the alpha
      // would shrink by 0.35 again and again.
      if (GameObject* left = PieceObject(drag_.entry))
        for (engine::SpriteRenderer* sprite : left->GetComponentsInChildren<engine::SpriteRenderer>())
          sprite->color = sprite->color.WithAlpha(sprite->color.a * 0.35f);
    }
    ghost_->SetPosition({origin.x, origin.y, 0});
    // The drop cells are told from the piece's own sprites by their sorting order alone, so that
    // order must stay theirs.
    for (engine::SpriteRenderer* sprite : ghost_->GetComponentsInChildren<engine::SpriteRenderer>())
      if (sprite->sortingOrder == kDropCellOrder) sprite->color = accepted ? kDropAccepted : kDropRefused;
    RaiseGhost();
  }

  // The held piece draws over every piece of the board; its own sprites come
  // and change as it is set up, so each frame lifts the ones still low.
  void RaiseGhost() {
    if (GameObject* root = ghost_.get())
      for (engine::SpriteRenderer* sprite : root->GetComponentsInChildren<engine::SpriteRenderer>())
        if (sprite->sortingOrder < kDropCellOrder) sprite->sortingOrder += kGhostOrderLift;
  }

  void EndDrag() {
    // Must run before drag_ and ghost_ are cleared, since it reads both. If no ghost was ever
    // built, nothing was dimmed and no redraw is needed.
    if (drag_.entry >= 0 && ghost_.get()) shownRevision_ = -1;  // the dimmed piece is drawn again
    drag_ = {};
    if (GameObject* root = ghost_.get()) gameObject().world().Destroy(root);
    ghost_.Reset(nullptr);
  }

  GameObject* PieceObject(int entry) const {
    // A negative entry turns into a huge unsigned number and gives null, as does one past the last
    // drawn piece.
    return static_cast<std::size_t>(entry) < pieces_.size() ? pieces_[static_cast<std::size_t>(entry)].get() : nullptr;
  }

  // Cell (c, r) covers x c..c+1 and y r-1..r of the world.
  static std::pair<int, int> CellAt(Vec2 world) {
    // Floor, not a plain cast: x -0.5 must give column -1, off the board, where a cast would give
    // 0. For y 2.3 the row is 2 + 1 = 3, the one covering 2 to 3.
    return {static_cast<int>(std::floor(world.x)), static_cast<int>(std::floor(world.y)) + 1};
  }
  bool OnBoard(int c, int r) const {
    const WrapperLevelData& level = session->draft().record();
    // The board has two rows more than the record's Height, as in DrawBoard: with Height 8, rows 0
    // to 9 count.
    return c >= 0 && c < level.Width && r >= 0 && r < level.Height + 2;
  }

  void Layout(bool landscape) {
    // Anchor and pivot are given the same value at each call, so the panel lies inside the canvas
    // edge and the position is its gap from that edge.
    const auto place = [](GameObject* o, Vec2 anchor, Vec2 pivot, Vec2 position) {
      if (!o) return;
      auto* rect = o->GetComponent<engine::UIRect>();
      rect->anchorMin = rect->anchorMax = anchor;
      rect->pivot = pivot;
      rect->anchoredPosition = position;
    };
    if (landscape) {
      place(bar.get(), {0, 0.5f}, {0, 0.5f}, {24, 0});
      place(palette.get(), {1, 0.5f}, {1, 0.5f}, {-24, 0});
    } else {
      place(bar.get(), {0.5f, 0}, {0.5f, 0}, {0, 20});
      place(palette.get(), {0.5f, 1}, {0.5f, 1}, {0, -20});
    }
  }

  // Rebuilds the whole board from the record instead of patching it, so whatever ShowDrag dimmed
  // comes back at full strength.
  void DrawBoard() {
    engine::World& world = gameObject().world();
    if (GameObject* old = board_.get()) world.Destroy(old);
    const WrapperLevelData& level = session->draft().record();
    GameObject& root = world.CreateObject("StudioBoard");
    board_.Reset(&root);
    // Cleared along with the old board, so that index i again means entry i of the record.
    pieces_.clear();
    const int rows = level.Height + 2;
    if (engine::Camera* camera = engine::Camera::main(world)) {
      // Has to run before the next two lines, which read the camera position and size it works out
      // for this board and padding.
      LayoutSettings::FitToScreen(rows, level.Width, *camera, kBoardPadding);
      camera->gameObject().SetPosition({LayoutSettings::CameraPosition.x, LayoutSettings::CameraPosition.y, -1});
      camera->orthographicSize = LayoutSettings::OrthographicSize;
    }
    // One pair of arrays, shared by every piece placed below and indexed by column, then row.
    const BoardArraysRef arrays{std::make_shared<TileArray>(level.Width, rows),
                                std::make_shared<ItemArray>(level.Width, rows)};
    const engine::Prefab tile = MakeTilePrefab();
    for (int c = 0; c < level.Width; ++c)
      for (int r = 0; r < rows; ++r) {
        GameObject& o = world.Instantiate(tile, &root, {static_cast<float>(c), static_cast<float>(r), 0});
        if (Tile* t = o.GetComponent<Tile>()) arrays.tiles->Set(c, r, t);
      }
    BuildBoardBackdrop(root, level.Width, rows);
    const auto& templates = session->draft().templates().DraggableItemContainers;
    // A record without a list still shows its tiles and backdrop, just no pieces.
    if (!level.LevelDataList) return;
    for (const auto& entry : *level.LevelDataList) {
      const ContainerTemplate& t = templates[static_cast<std::size_t>(entry.PrefabID)];
      DraggableItemContainer& container =
          InstantiateContainer(world, t, entry.PrefabID, &root,
                               {static_cast<float>(entry.PositionX), static_cast<float>(entry.PositionY), 0}, arrays);
      // Added in list order and for every entry, which is what lets PieceObject find a piece by
      // its entry's index.
      pieces_.emplace_back(&container.gameObject());
      if (entry.ColorID) {
        auto& ids = container.DraggableItemsIds();
        for (std::size_t k = 0; k < entry.ColorID->size() && k < ids.size(); ++k) ids[k] = (*entry.ColorID)[k];
      }
    }
  }

  void ShowValues() {
    const LevelDraft& d = session->draft();
    const WrapperLevelData& level = d.record();
    const auto set = [](const engine::Handle<engine::Text>& t, std::string s) {
      if (engine::Text* text = t.get()) text->text = std::move(s);
    };
    set(levelValue, std::to_string(session->level()));
    set(widthValue, std::to_string(level.Width));
    set(heightValue, std::to_string(level.Height));
    set(movesValue, std::to_string(level.MoveCount));
    // A goal the record has no count for shows as 0.
    for (std::size_t i = 0; i < goalValues.size(); ++i)
      set(goalValues[i], level.TargetColorsCount && i < level.TargetColorsCount->size()
                             ? std::to_string((*level.TargetColorsCount)[i])
                             : "0");
    set(shapeText, "Shape " + std::to_string(d.chosenTemplate()));
    if (engine::Text* text = message.get()) {
      // One line serves both texts: a refusal wins over the session's notice and has its own ink.
      const bool refused = !d.refusal().empty();
      text->text = refused ? d.refusal() : session->notice();
      text->color = refused ? kMessageInk : kNoticeInk;
    }
    if (engine::Image* face = placeFace.get()) face->color = session->tool() == Tool::Place ? kChosen : ui::kButtonFace;
    if (engine::Image* face = removeFace.get())
      face->color = session->tool() == Tool::Remove ? kChosen : ui::kButtonFace;
    ShowPreview();
  }

  // The chosen shape, each item in the colour it will take; the item whose
  // colour the next swatch sets is ringed.
  void ShowPreview() {
    const LevelDraft& d = session->draft();
    const ContainerTemplate& t = d.templates().DraggableItemContainers[static_cast<std::size_t>(d.chosenTemplate())];
    const auto colours = LoadWrapperColor(*services().resources);
    // Goes over every slot, not just the shape's items, so slots left over from a larger shape are
    // hidden.
    for (std::size_t k = 0; k < previewItems.size(); ++k) {
      GameObject* item = previewItems[k].get();
      engine::Image* face = previewFaces[k].get();
      GameObject* ring = previewRings[k].get();
      if (!item || !face || !ring) continue;
      const bool used = k < t.Items.size();
      item->SetActive(used);
      if (!used) continue;
      constexpr float kCell = 46;
      // Centres the shape on the preview: for a width of 3, items at X 0, 1 and 2 stand at -46, 0
      // and 46. Y changes sign because it grows upwards on the board and downwards here: for a
      // height of 2, items at Y 0 and -1 stand at -23 and 23.
      item->GetComponent<engine::UIRect>()->anchoredPosition = {
          (static_cast<float>(t.Items[k].X) - (t.Width - 1) / 2.f) * kCell,
          (-static_cast<float>(t.Items[k].Y) - (t.Height - 1) / 2.f) * kCell};
      face->color = ColourOf(colours.get(), d.chosenColours()[k]);
      ring->SetActive(static_cast<int>(k) == d.colourTurn());
    }
  }

  engine::Handle<GameObject> board_, ghost_;
  std::vector<engine::Handle<GameObject>> pieces_;  // by entry of the record
  Drag drag_;
  // Set to -1 to force a redraw, at the start and after a drag that showed a ghost.
  int shownRevision_ = -1;
  Vec2 shownScreen_{};
};

// A caption over "- value +".
template <class Step>
engine::Text& Stepper(GameObject& panel, const std::string& name, const std::string& caption, ui::Place at,
                      float button, Color captionInk, Step step) {
  // Only the caption lies in this box; the buttons and the value are children of the panel, which
  // is why at.position is added to theirs.
  GameObject& box = ui::Element(panel, name, at);
  ui::Label(box, "Caption", caption, TopLeft(0, 0, at.size.x, 44), kSmallFont, captionInk, true);
  const float y = 50, h = at.size.y - 54;
  // What the two buttons and a gap of 4 beside each leave: 246 wide with buttons of 80 gives 246 -
  // 160 - 8 = 78.
  const float valueWidth = at.size.x - 2 * button - 8;
  engine::Button& minus = ui::MakeButton(panel, name + "Minus", "-",
                                         TopLeft(at.position.x, at.position.y + y, button, h), ui::kButtonFace, 56);
  engine::Text& value =
      ui::Label(panel, name + "Value", "0", TopLeft(at.position.x + button + 4, at.position.y + y, valueWidth, h),
                kFont, Color::White(), true);
  engine::Button& plus =
      ui::MakeButton(panel, name + "Plus", "+",
                     TopLeft(at.position.x + at.size.x - button, at.position.y + y, button, h), ui::kButtonFace, 56);
  // Each button keeps its own copy of `step`, called with -1 or 1, so whatever it points to must
  // live as long as the buttons.
  minus.onClick.Add([step] { step(-1); });
  plus.onClick.Add([step] { step(1); });
  return value;
}

}  // namespace

void BuildStudioScene(engine::World& world, StudioSession& session) {
  GameObject& cameraObject = world.CreateObject("Main Camera");
  cameraObject.SetPosition({0, 0, -1});
  cameraObject.AddComponent<engine::Camera>().background = ui::kBackground;

  GameObject& touchObject = world.CreateObject("TouchInput");
  auto& touch = touchObject.AddComponent<engine::TouchInput>();

  GameObject& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<engine::UIRect>().StretchToParent();
  canvas.AddComponent<engine::Canvas>().scaling = engine::CanvasScaling::Expand;

  GameObject& viewObject = world.CreateObject("StudioView");
  auto& view = viewObject.AddComponent<StudioView>();
  view.session = &session;
  view.touch = &touch;
  touch.onFingerDown.Add(&view, &StudioView::FingerDown);
  touch.onFingerTap.Add(&view, &StudioView::FingerTap);
  touch.onFingerUp.Add(&view, &StudioView::FingerUp);

  StudioSession* s = &session;
  LevelDraft* d = &session.draft();
  // Read at the moment of the press, and returned as a copy, so a second press counts on from what
  // the first one left.
  const auto record = [d] { return d->record(); };

  // The bar: the level number, the board's size, the moves, the goals, and
  // the line that answers every edit.
  GameObject& bar = Panel(canvas, "StudioBar", kBarHeight);
  view.bar = &bar;
  // Four steppers fit the panel: the last starts at 14 + 3 * 258 = 788 and, 246 wide, ends at 1034
  // of 1060.
  constexpr float kStep = 258, kPad = 14;
  view.levelValue = &Stepper(bar, "StudioLevel", "Level", TopLeft(kPad, 14, kStep - 12, 130), 80, ui::kMutedInk,
                             [s](int by) { s->SetLevel(s->level() + by); });
  view.widthValue = &Stepper(bar, "StudioWidth", "Width", TopLeft(kPad + kStep, 14, kStep - 12, 130), 80, ui::kMutedInk,
                             [s, d, record](int by) { s->Edit(d->Resize(record().Width + by, record().Height)); });
  view.heightValue =
      &Stepper(bar, "StudioHeight", "Height", TopLeft(kPad + 2 * kStep, 14, kStep - 12, 130), 80, ui::kMutedInk,
               [s, d, record](int by) { s->Edit(d->Resize(record().Width, record().Height + by)); });
  view.movesValue = &Stepper(bar, "StudioMoves", "Moves", TopLeft(kPad + 3 * kStep, 14, kStep - 12, 130), 80,
                             ui::kMutedInk, [s, d, record](int by) { s->Edit(d->SetMoves(record().MoveCount + by)); });
  const auto colours = LoadWrapperColor(*world.services().resources);
  constexpr float kGoalStep = 206;
  for (int i = 0; i < zu::tarn::game::kGoalColorCount; ++i) {
    const Color ink = ColourOf(colours.get(), i);
    view.goalValues.emplace_back(&Stepper(
        bar, ui::Indexed("StudioGoal", i), ColourName(i), TopLeft(kPad + i * kGoalStep, 156, kGoalStep - 10, 130), 62,
        ink, [s, d, record, i](int by) {
          // A record without goals counts as 0, so the first plus asks for 1.
          const int now = record().TargetColorsCount ? (*record().TargetColorsCount)[static_cast<std::size_t>(i)] : 0;
          s->Edit(d->SetGoal(i, now + by));
        }));
  }
  engine::Text& message =
      ui::Label(bar, "StudioMessage", "", TopLeft(kPad, 296, kPanelWidth - 2 * kPad, 96), kSmallFont, kMessageInk);
  message.wrap = true;
  view.message = &message;

  // The palette: the shape and its items' colours, then the tools.
  GameObject& palette = Panel(canvas, "StudioPalette", kPaletteHeight);
  view.palette = &palette;
  // Counted once, here: the shapes must not change in number while the scene stands, and there
  // must be at least one for the remainders below.
  const int shapes = static_cast<int>(session.draft().templates().DraggableItemContainers.size());
  // Adding shapes - 1 steps back without going negative: from shape 0 of 10, 9 % 10 is 9, where -1
  // % 10 would be -1.
  ui::MakeButton(palette, "StudioShapePrevious", "<", TopLeft(kPad, 14, 110, 110), ui::kButtonFace, 60)
      .onClick.Add([s, d, shapes] { s->Edit(d->ChooseTemplate((d->chosenTemplate() + shapes - 1) % shapes)); });
  ui::MakeButton(palette, "StudioShapeNext", ">", TopLeft(kPanelWidth - kPad - 110, 14, 110, 110), ui::kButtonFace, 60)
      .onClick.Add([s, d, shapes] { s->Edit(d->ChooseTemplate((d->chosenTemplate() + 1) % shapes)); });
  view.shapeText =
      &ui::Label(palette, "StudioShape", "Shape 0", TopLeft(140, 14, 220, 110), kFont, Color::White(), true);
  GameObject& preview = ui::Element(palette, "StudioPreview", TopLeft(380, 14, 540, 110));
  // Six slots, so a shape's first six items can be shown; ShowPreview hides the ones it does not
  // use.
  for (int k = 0; k < 6; ++k) {
    GameObject& item = ui::Element(preview, ui::Indexed("Item", k), {.size = {40, 40}});
    GameObject& ring = ui::Element(item, "Turn", {.size = {52, 52}});
    ui::AddImage(ring, ui::Rounded(0.25f), Color::White());
    view.previewItems.emplace_back(&item);
    view.previewRings.emplace_back(&ring);
    view.previewFaces.emplace_back(
        &ui::AddImage(ui::Element(item, "Face", {.size = {40, 40}}), ui::Rounded(0.25f), Color::White()));
  }
  // Each swatch sets the colour of the item whose turn it is.
  constexpr float kSwatch = 94;
  // Runs one past the item colours: the extra, last swatch is the fuze, the only one with a letter
  // on it.
  for (int c = 0; c <= zu::tarn::game::kItemColourCount; ++c) {
    const bool fuze = c == zu::tarn::game::kItemColourCount;
    const int id = fuze ? DraggableItem::kFuzeId : c;
    const Color face = ColourOf(colours.get(), id);
    ui::MakeButton(palette, fuze ? std::string("StudioColourFuze") : ui::Indexed("StudioColour", c), fuze ? "F" : "",
                   TopLeft(kPad + c * (kSwatch + 2), 140, kSwatch - 6, 84), face, 44)
        .onClick.Add([s, d, id] { s->Edit(d->ChooseColourInTurn(id)); });
  }
  // Called plain Tool, it would hide the session's Tool that the table's callbacks use.
  struct Tool_ {
    const char* name;
    const char* caption;
    engine::Callback<void()> act;
  };
  // The Measure button below keeps a reference to this panel, so it must stay alive as long as the
  // button.
  MeasurePanel& measure = BuildMeasurePanel(canvas);
  Tool_ tools[] = {
      {"StudioPlace", "Place", [s] { s->SetTool(Tool::Place); }},
      {"StudioRemove", "Remove", [s] { s->SetTool(Tool::Remove); }},
      {"StudioUndo", "Undo", [s, d] { s->Edit(d->Undo()); }},
      {"StudioRedo", "Redo", [s, d] { s->Edit(d->Redo()); }},
      {"StudioPlay", "Play", [s] { s->Play(); }},
      {"StudioSave", "Save", [s] { s->Save(); }},
      {"StudioOpen", "Open", [s] { s->OpenChosen(); }},
      {"StudioMeasure", "Measure", [s, &measure] { s->Measure(measure); }},
  };
  constexpr float kTool = 258;
  // Two rows of four in table order: entry 6 is column 2 of row 1, at x 14 + 2 * 258 = 530 and y
  // 340. The colours of entries 4 and 5 and the faces kept from 0 and 1 go by index too, so
  // reordering the table means changing those numbers.
  for (int i = 0; i < 8; ++i) {
    Tool_& t = tools[i];
    const Color face = i == 4 ? ui::kGoColor : i == 5 ? ui::kRestartColor : ui::kButtonFace;
    engine::Button& b = ui::MakeButton(
        palette, t.name, t.caption, TopLeft(kPad + (i % 4) * kTool, 240 + (i / 4) * 100, kTool - 12, 88), face, kFont);
    // The callback is moved out, so the table's entry is spent after this.
    b.onClick.Add(std::move(t.act));
    // Kept so that ShowValues can colour the button of the tool in hand.
    if (i == 0) view.placeFace = b.gameObject().GetComponent<engine::Image>();
    if (i == 1) view.removeFace = b.gameObject().GetComponent<engine::Image>();
  }
}

void BuildStudioPlayScene(engine::World& world, StudioSession& session) {
  zu::tarn::game::BuildGameSceneOn(world, session.playedLevel());
  // Over the game's panels, ads and forms: the way back is always in reach.
  GameObject& canvas = world.CreateObject("StudioEditCanvas");
  canvas.AddComponent<engine::UIRect>().StretchToParent();
  auto& layer = canvas.AddComponent<engine::Canvas>();
  layer.scaling = engine::CanvasScaling::Expand;
  // This order is what keeps the button on top, so the game's own canvases must stay below 1000.
  layer.sortOrder = 1000;
  StudioSession* s = &session;
  ui::MakeButton(canvas, "StudioEdit", "Edit", TopLeft(24, 236, 170, 90), ui::kRestartColor, kFont).onClick.Add([s] {
    s->BackToStudio();
  });
}

}  // namespace blockfuze::app::studio
