/*
 * Builds the social parts of an interface page: a rate popup, a friends panel, a requests panel
 * and a row of buttons. Each builder lays out widgets under the page it is given, adds the
 * behaviour components to them, and fills the components' fields with the labels, pictures and
 * objects they work on. The friends panel shares one list of scroll areas between its scroller and
 * its tabs, so the order of that list ties them together. Names, star counts and requests come
 * from fixed tables here.
 */
#include "content/menu/social_panels.h"

#include <fmt/format.h>

#include <array>

#include "menu/friendpanels.h"
#include "menu/ratepopup.h"
#include "menu/socialbuttons.h"
#include "platform/input/button.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/text.h"
#include "platform/scene/scenes.h"

namespace social {
namespace {

constexpr float in_front = -0.05f;
constexpr Vec2 card_size{7.4f, 4.8f};
/// The rate card hides the panels behind it entirely.
constexpr ui::PanelStyle card_style{palette::slate, palette::slate_dark, palette::slate_light};
constexpr Vec2 friends_size{5.9f, 7.6f};
constexpr Vec2 requests_size{5.9f, 5.0f};
constexpr Vec2 row_size{5.3f, 0.82f};
// The distance between row centres, not the space between rows: with rows 0.82 high, 0.13 stays
// free.
constexpr float row_gap = 0.95f;
constexpr Vec2 tab_size{2.6f, 0.72f};
constexpr Vec2 scroll_pad{5.5f, 4.9f};

struct Friend {
    const char* name;
    int stars;
};
/// Two lists: everyone, and those who play too.
const std::array<std::array<Friend, 5>, 2> friend_lists{{
    {{{"Mara Voss", 212}, {"Tobi Lind", 187}, {"Ines Kalder", 143}, {"Rafe Morrow", 96}, {"Ada Brenn", 41}}},
    {{{"Tobi Lind", 187}, {"Rafe Morrow", 96}, {"Ada Brenn", 41}, {"Juno Pike", 18}, {"Olek Sand", 7}}},
}};
const std::array<const char*, 3> requesters{"Mara Voss", "Juno Pike", "Olek Sand"};

/// The select-all button's look for "everything here is selected", then for "select everything here".
Picture select_picture(bool all_selected) {
    const Color fill = all_selected ? palette::amber : palette::slate_light;
    const Color edge = all_selected ? rgb(0xffd68a) : palette::steel;
    // `svg_paint` supplies each attribute whole, name and value, which is why the placeholders
    // stand bare. The outline keeps 3 units from the border of the image, so the outer half of its
    // 4 unit stroke is not cut off. A literal brace in this text would have to be doubled for
    // `fmt`.
    return pictures::from_svg(fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="260" height="72"><path d="M14 3 H257 V58 L243 69 H3 V14 Z" )"
        R"({} {} stroke-width="4"/></svg>)",
        ui::svg_paint("fill", fill), ui::svg_paint("stroke", edge)));
}

// The path is an open line, and SVG fills a path with black unless told otherwise, hence the
// explicit `fill="none"`.
Picture tick_picture() {
    return pictures::from_svg(
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><path d="M12 34 L27 49 L53 16" )"
                    R"(fill="none" {} stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/></svg>)",
                    ui::svg_paint("stroke", palette::amber)));
}

Object& friend_row(Object& area, int index, const Friend& person) {
    // Five rows run from 1.9 down to -1.9 and fit the scroll pad, which reaches 2.45 either way; a
    // sixth, at -2.85, would lie outside it.
    Object& row =
        ui::panel(area, fmt::format("Friend{}", index), {0, 1.9f - index * row_gap, 0}, row_size, ui::panels::inset)
            .object();
    ui::disc(row, "Picture", {-2.2f, 0, in_front}, 0.62f, ui::panels::raised);
    ui::label(row, "Name", {-1.7f, 0.1f, in_front}, person.name, {.size = 0.3f, .align = Align::left});
    // The level is worked out from the stars by integer division, starting at 1: 7 stars give 1 +
    // 2 = 3, and 212 give 1 + 70 = 71.
    ui::label(row, "Level", {-1.7f, -0.2f, in_front}, fmt::format("Level {}", 1 + person.stars / 3),
              {.size = 0.2f, .color = palette::muted, .align = Align::left});
    ui::icon(row, "result_star", {1.55f, 0, in_front}, 0.34f, palette::amber);
    ui::label(row, "Stars", {2.3f, 0, in_front}, std::to_string(person.stars),
              {.font = Font::bold, .size = 0.3f, .align = Align::right});
    return row;
}

}  // namespace

RatePopup& add_rate_popup(Object& page, float z) {
    // The popup rests at the origin of its holder, which keeps it in front of the page.
    Object& holder = page.add_child("Rateholder", {0, 0, z});
    Object& root = ui::backdrop(holder, "Ratepopup", 0, 1);
    RatePopup& popup = root.add<RatePopup>();
    root.get<Sprite>()->set_enabled(false);
    // The scale is set on the root, so the card and all that is built under it below shrink with
    // it, while the holder keeps its own scale.
    root.set_local_scale({0, 0, 1});

    Object& card = ui::panel(root, "Ratecard", {0, 0.2f, -0.5f}, card_size, card_style).object();
    ui::make_touchable(card, card_size);
    ui::label(card, "Heading", {0, 1.5f, in_front}, "ENJOYING COLDBORE?", {.font = Font::title, .size = 0.62f});
    ui::label(card, "Text", {0, 0.85f, in_front}, "Tell other marksmen what you think of it.",
              {.size = 0.28f, .color = palette::muted});
    // Counting from the middle star centres the row: x runs from -1.9 to 1.9. The stars are plain
    // icons and take no rating.
    for (int star = 0; star < 5; ++star)
        ui::icon(card, "result_star", {(star - 2) * 0.95f, -0.05f, in_front}, 0.7f, palette::amber);

    Object& rate = ui::button(card, "Ratenow", {0, -1.45f, in_front}, {3.4f, 0.9f}, "RATE NOW");
    // Both handlers hold `popup` by reference, so the component must live as long as the buttons
    // can be clicked. It sits on the root above them.
    rate.add<Button>().clicked.add([&popup] { popup.RateNow(); });
    // The centre is 0.2 inside the card's corner and the button is 0.8 wide, so it juts out 0.2
    // past both edges.
    Object& close = ui::icon_button(card, "Rateclose", {card_size.x / 2 - 0.2f, card_size.y / 2 - 0.2f, 2 * in_front},
                                    0.8f, "close", ui::panels::raised);
    Button& closer = close.add<Button>();
    closer.clicked.add([&popup] { popup.Close(); });
    popup.CloseButton = closer;
    return popup;
}

void add_friends_panel(Object& page, Vec3 at, Camera& camera) {
    Object& panel = ui::panel(page, "Friendspanel", at, friends_size).object();
    ui::label(panel, "Heading", {0, 3.35f, in_front}, "FRIENDS", {.font = Font::title, .size = 0.5f});

    Object& list = panel.add_child("Friendlist", {0, -0.35f, in_front});
    // The index in this list is the link between the parts: area `i` shows `friend_lists[i]` and
    // is opened by tab `i`. It must be complete before it is assigned to the scroller and the
    // tabs.
    List<Ref<Object>> areas;
    for (int i = 0; i < static_cast<int>(friend_lists.size()); ++i) {
        Object& area = list.add_child(fmt::format("Scrollarea{}", i));
        // The pad is invisible, with alpha 0, but still takes touches, also in the gaps between
        // rows. Its z of 0.02 keeps it behind them.
        Object& pad =
            ui::rectangle(area, "Scrollpad", {0, 0, 0.02f}, scroll_pad, palette::night.with_alpha(0)).object();
        pad.tag = "Scroll";
        ui::make_touchable(pad, scroll_pad);
        for (int row = 0; row < static_cast<int>(friend_lists[i].size()); ++row)
            friend_row(area, row, friend_lists[i][row]);
        area.set_active(i == 0);
        areas.push_back(area);
    }

    // The scroller gets an object of its own outside `page`, so hiding or removing the page does
    // not by itself take it along.
    Scroll& scroll = scenes::create("Friendscroll").add<Scroll>();
    scroll.ScrollCamera = camera;
    scroll.ScrollSmoothFactor = 1;
    scroll.ScrollAreas = areas;

    // One name per friend list, in the same order; a third list would need a name here and a
    // higher bound in the loop.
    const std::array<const char*, 2> tab_names{"ALL FRIENDS", "IN GAME"};
    for (int i = 0; i < 2; ++i) {
        // The offsets of -0.5 and 0.5 put the tabs at x = -1.4 and 1.4, with 0.2 between them.
        Object& tab = ui::button(panel, fmt::format("Tab{}", i), {(i - 0.5f) * (tab_size.x + 0.2f), 2.6f, in_front},
                                 tab_size, tab_names[i], ui::Emphasis::secondary);
        TabSelector& selector = tab.add<TabSelector>();
        selector.ScrollAreas = areas;
        selector.CurrentArea = i;
    }

    Sprite& select = ui::image(panel, "Selectall", {0, -3.2f, in_front}, {3.2f, 0.8f}, select_picture(true));
    ui::make_touchable(select.object(), select.size);
    SelectAllFriends& selector = select.object().add<SelectAllFriends>();
    selector.ActiveTwoTabs = {true, false};
    // The look for "all selected" comes first. The button starts with that look, so its text
    // offers the opposite, "Deselect All"; picture and text have to change together.
    selector.SelectDeselectTextures = {select_picture(true), select_picture(false)};
    selector.SelectText = ui::label(select.object(), "Text", {0, 0, in_front}, "Deselect All",
                                    {.font = Font::bold, .size = 0.32f, .color = palette::white});
}

void add_requests_panel(Object& page, Vec3 at) {
    Object& panel = ui::panel(page, "Requestspanel", at, requests_size).object();
    ui::label(panel, "Heading", {0, 2.05f, in_front}, "REQUESTS", {.font = Font::title, .size = 0.5f});
    Object& tab = ui::button(panel, "Requeststab", {0, 1.35f, in_front}, tab_size, "LIVES", ui::Emphasis::secondary);
    tab.add<TabSelector>().IsRequestsPopup = true;

    for (int i = 0; i < static_cast<int>(requesters.size()); ++i) {
        // Three rows lie at 0.4, -0.55 and -1.5. A fourth, at -2.45, would hang over the panel's
        // lower edge at -2.5.
        Object& row = ui::panel(panel, fmt::format("Request{}", i), {0, 0.4f - i * row_gap, in_front}, row_size,
                                ui::panels::inset)
                          .object();
        Request& request = row.add<Request>();
        ui::disc(row, "Picture", {-2.2f, 0, in_front}, 0.62f, ui::panels::raised);
        request.NameText =
            ui::label(row, "Name", {-1.7f, 0.1f, in_front}, requesters[i], {.size = 0.3f, .align = Align::left});
        request.InfoText = ui::label(row, "Info", {-1.7f, -0.2f, in_front}, "sent you a life",
                                     {.size = 0.2f, .color = palette::muted, .align = Align::left});

        Object& box = ui::panel(row, "Tickbox", {2.2f, 0, in_front}, Vec2(0.6f), ui::panels::raised).object();
        ui::make_touchable(box, Vec2(0.6f));
        SelectRequest& ticker = box.add<SelectRequest>();
        // The box is only a child of the row, so this link is what leads from a tick to the
        // request it belongs to.
        ticker.ParentDetails = request;
        Object& tick = ui::image(box, "Tick", {0, 0.04f, in_front}, Vec2(0.56f), tick_picture()).object();
        // The request starts unticked; `ticker` keeps the handle through which the hidden mark can
        // be reached.
        tick.set_active(false);
        ticker.Tick = tick;
    }
}

void add_social_buttons(Object& page, Vec3 at) {
    Object& row = page.add_child("Socialbuttons", at);
    ui::button(row, "Asklives", {-1.5f, 0, 0}, {2.8f, 0.9f}, "ASK FOR LIVES", ui::Emphasis::secondary).add<AskLives>();
    Object& send = ui::button(row, "Sendlives", {1.05f, 0, 0}, {1.9f, 0.9f}, "SEND");
    // The label has to be looked up under the name `ui::button` gave it, "Text", before it is
    // renamed.
    send.child("Text")->name = "BtnText";
    send.add<LivesHandler>().AcceptTexture = select_picture(true);
    Object& messages = ui::icon_button(row, "Messages", {2.55f, 0, 0}, 0.9f, "heart", ui::panels::raised);
    messages.add<FBMessageButton>().CounterTxt =
        ui::label(messages, "Counter", {0.32f, 0.32f, 2 * in_front}, "", {.font = Font::bold, .size = 0.24f});
}

}  // namespace social
