// The object finder and the location chooser: their pages, the step reader
// shared by both, and the two modal loops.
#include "planetarium/screens/pick_lists.h"

#include "planetarium/base/key_codes.h"
#include "planetarium/data/alphabetical_stars.h"
#include "planetarium/data/constellation_names.h"
#include "planetarium/data/messier.h"
#include "planetarium/data/ngc.h"
#include "planetarium/data/star_names.h"
#include "planetarium/layers/body_symbols.h"
#include "planetarium/render/bitmap.h"
#include "planetarium/render/colours.h"
#include "planetarium/render/display.h"
#include "planetarium/render/raster.h"
#include "planetarium/render/text.h"
#include "planetarium/state/state.h"
#include "planetarium/view/body_positions.h"
#include "planetarium/view/sky_state.h"

#include <algorithm>
#include <cstdio>

// Shows paged lists of sky objects or places and lets the user pick one by key or mouse. Both
// choosers draw a page, then loop: read_list_step turns keys, clicks and mouse motion into one key
// code, the highlight moves, and a confirmed item either opens another page or becomes the
// returned code. An item number fixes both the text, through list_item_text, and the place on the
// grid of 25-row columns, so text, position and code must stay in step. The last page and item are
// kept in vs for the next call.
const char* const finder_page_names[FINDER_PAGES] = {
    "Planets-Consts", "Messiers",     "Selected NGCs", "Stars-Bright1", "Stars-Bright2",
    "Stars-Bright3",  "Stars-Alpha1", "Stars-Alpha2",  "Stars-Alpha3",
};

namespace {

constexpr int LAST_ITEM = LIST_ITEMS - 1;
// This row stands out of body order, so both the text and the object code translate it to
// BODY_MOON.
constexpr int MOON_ITEM = 3;  // page 1 lists the Moon after Venus

// The last real item of each finder page.
int last_real_item(int page) { return page == 1 ? 113 : page == 2 ? 108 : page == 3 ? 111 : 99; }

bool is_star_page(int page) { return page >= 4 && page <= 9; }

}  // namespace

// An empty string marks a place with nothing to show, and draw_list_page skips it. Range checks
// come before every table read, so any page and item may be passed.
std::string list_item_text(int page, int item)
{
    if (item < 0 || item >= LIST_ITEMS)
        return "";
    if (page >= FIRST_LOCATION_PAGE && page <= FIRST_LOCATION_PAGE + 1) {
        if (item > LOCATION_SWITCH)
            return "";
        // Each location page covers 120 entries: item 5 on the second page is entry 125.
        const char* name = location_name(120 * (page - FIRST_LOCATION_PAGE) + item);
        return name ? name : "";
    }
    if (page < 1 || page > FINDER_PAGES)
        return "";
    if (item >= FIRST_PAGE_NAME)
        return finder_page_names[item - FIRST_PAGE_NAME];
    if (item > last_real_item(page))
        return "";
    switch (page) {
        case 1:
            if (item < 10)
                return body_names[item == MOON_ITEM ? BODY_MOON : item];
            // Bodies fill the top of the first column, and constellations start at the head of the
            // second, item 25.
            if (item < 25)
                return "";
            return con_full_names[item - 25];
        case 2:
            return messier_names[item];
        case 3: {
            // ngc_order turns the list position into the table index that both the number and the
            // glyph are read with.
            const int j = ngc_order[item];
            char text[24];
            std::snprintf(text, sizeof text, "NGC %d %c", ngc_numbers[j],
                          static_cast<char>(ngc_glyphs[j]));
            return text;
        }
        default:
            // Star names are read from index 1 here: page 5, item 7 gives 100 + 7 + 1 = 108. The
            // alphabetical pages hold such indices already, so they add nothing.
            if (page <= 6)
                return star_name_pointers[100 * (page - 4) + item + 1];
            return star_name_pointers[alphabetical_stars[100 * (page - 7) + item]];
    }
}

namespace {

// The two lines just below row 24 of the list.
void draw_separator_lines()
{
    set_colour(vs.panel_text_colour);
    for (int dy : {200, 201})
        draw_line_xy(disp.window_x, disp.window_y + dy, disp.window_x + 639, disp.window_y + dy);
}

}  // namespace

void draw_list_page(int page)
{
    const bool finder = page <= FINDER_PAGES;
    if (disp.screen_kind != SCREEN_CGA) {
        draw_separator_lines();
        draw_text_at_cell(0, 27,
                          "Use the cursor keys or the mouse to select, then press Enter or click.");
        if (finder)
            draw_text_at_cell(0, 28, "Press I for images or L to Lock.");
    }
    const int items = finder ? FIRST_PAGE_NAME : LOCATION_SWITCH + 1;
    for (int item = 0; item < items; ++item) {
        const std::string text = list_item_text(page, item);
        if (!text.empty())
            draw_text_at_cell(16 * (item / 25), item % 25, text.c_str());
    }
    // Column 64 and rows 16 to 24 are the grid places of the page-name items, so show_list_item
    // highlights them exactly where they are drawn.
    if (finder)
        for (int i = 0; i < FINDER_PAGES; ++i)
            draw_text_at_cell(64, 16 + i, finder_page_names[i]);

    // Only the top of the screen: below it the sky stays.
    const std::uint16_t rows = disp.screen_rows;
    disp.screen_rows = disp.screen_kind == SCREEN_CGA ? 200 : 240;
    if (disp.mono)
        blit_single_plane();
    else
        blit_planar();
    disp.screen_rows = rows;
    // The list now lives on the screen alone, and the next page starts from an empty bitmap.
    clear_bitmap();
}

// Adds up motion until it is worth one cursor step, trying sideways first and returning one key at
// most. The remainder is kept, while the other axis drops to a quarter so that slanted movement
// does not trigger a stray step. From h = 15, v = 8, a dx of 7 gives RIGHT and leaves h = 2, v =
// 2.
int motion_key(list_motion& sums, int dx, int dy, bool finder)
{
    sums.h += dx;
    sums.v += dy;
    auto shrink = [](int& s) { s = static_cast<int>(s * 0.25); };
    if (sums.h >= 20) {
        sums.h -= 20;
        shrink(sums.v);
        return key::RIGHT;
    }
    if (sums.h <= -20) {
        sums.h += 20;
        shrink(sums.v);
        return key::LEFT;
    }
    if (finder ? sums.v >= 10 : sums.v > 10) {
        sums.v -= 10;
        shrink(sums.h);
        return key::DOWN;
    }
    if (finder ? sums.v <= -10 : sums.v < -10) {
        sums.v += 10;
        shrink(sums.h);
        return key::UP;
    }
    return 0;
}

// With cursor_mode 0 only the keyboard is read. Otherwise it polls until something arrives, a key
// taking precedence over a click and a click over motion.
int read_list_step(const list_input& in, list_motion& sums, bool finder)
{
    if (vs.cursor_mode == 0)
        return in.key(1);
    // Keys of the clicks: left, right, left double, right double.
    static constexpr int finder_clicks[4] = {key::ENTER, 'l', 'i', 'i'};
    // choose_location has no use for 'i' and 'l', so double clicks change nothing there.
    static constexpr int chooser_clicks[4] = {key::ENTER, key::ESC, 'i', 'l'};
    in.motion();  // what moved before this step does not count
    for (;;) {
        if (const int k = in.key(0))
            return k;
        if (const int c = in.click(); c >= 1 && c <= 4)
            return (finder ? finder_clicks : chooser_clicks)[c - 1];
        const mouse_motion m = in.motion();
        if (const int k = motion_key(sums, m.dx, m.dy, finder))
            return k;
    }
}

// Expects a real item, not a gap or a page name. Both kinds of star page agree on 249 plus the
// star-name index: page 4, item 0 has index 1 and code 250.
std::int16_t finder_object_code(int page, int item)
{
    switch (page) {
        case 1:
            return static_cast<std::int16_t>(item == MOON_ITEM ? BODY_MOON : item);
        case 2:
            return static_cast<std::int16_t>(item + 125);
        case 3:
            return static_cast<std::int16_t>(1000 + ngc_order[item]);
        default:
            if (page <= 6)
                return static_cast<std::int16_t>(250 + 100 * (page - 4) + item);
            return static_cast<std::int16_t>(249 + alphabetical_stars[100 * (page - 7) + item]);
    }
}

namespace {

// The nearest real item or page name from an empty place, in the direction
// of the key: on past the gap for Down, back before it otherwise.
int skip_empty(int page, int item, bool down)
{
    if (page == 1 && item >= 10 && item <= 24)
        item = down ? 25 : 9;
    if (item > last_real_item(page) && item < FIRST_PAGE_NAME)
        item = down ? FIRST_PAGE_NAME : last_real_item(page);
    return item;
}

// Moves item by a cursor key within 0..last; false for any other key.
bool move_item(int key, int& item, int last)
{
    switch (key) {
        case key::HOME:
            item = 0;
            return true;
        case key::END:
            item = last;
            return true;
        case key::UP:
            item = std::max(item - 1, 0);
            return true;
        case key::DOWN:
            item = std::min(item + 1, last);
            return true;
        case key::LEFT:
            item = std::max(item - 25, 0);
            return true;
        case key::RIGHT:
            item = std::min(item + 25, last);
            return true;
        default:
            return false;
    }
}

// The old item is redrawn first, so when both are the same it still ends up inverse.
void highlight(int page, int from, int to)
{
    show_list_item(from, list_item_text(page, from).c_str(), 0);
    show_list_item(to, list_item_text(page, to).c_str(), 255);
}

}  // namespace

std::int16_t choose_object(const list_input& in)
{
    in.hide_cross();
    list_motion sums;
    int page = std::clamp<int>(vs.object_page, 1, FINDER_PAGES);
    for (;;) {
        draw_list_page(page);
        int item = vs.object_item;
        // The remembered item may fall in a gap of this page; the list then opens at the top.
        if (item > last_real_item(page) || (page == 1 && item >= 10 && item <= 24))
            item = 0;
        show_list_item(item, list_item_text(page, item).c_str(), 255);
        bool finished = false;
        while (!finished) {
            int key = read_list_step(in, sums, true);
            // The prompt names the choices I and L: both cases choose.
            if (key == 'I' || key == 'L')
                key = key + ('a' - 'A');
            // Only the bodies, Messier and NGC objects have pictures.
            if (key == 'i' && ((page == 1 && item > 10) || is_star_page(page)))
                key = key::ENTER;
            const int before = item;
            switch (key) {
                case key::ESC:
                    // Both requests are cleared, so none from an earlier choice survives a cancel.
                    dispatch.image_wanted = 0;
                    vs.lock_wanted = 0;
                    return -1;
                case key::ENTER:
                case 'i':
                case 'l':
                    dispatch.image_wanted = key == 'i';
                    vs.lock_wanted = key == 'l';
                    finished = true;
                    break;
                case key::PGUP:
                    // Page p has its name at item p + 115, so this selects the previous page, and
                    // page 1 stays on itself. PGDN uses p + 116 and is held at the last name.
                    item = page + 114 == 115 ? FIRST_PAGE_NAME : page + 114;
                    finished = true;
                    break;
                case key::PGDN:
                    item = std::min(page + 116, LAST_ITEM);
                    finished = true;
                    break;
                default:
                    move_item(key, item, LAST_ITEM);
                    break;
            }
            item = skip_empty(page, item, key == key::DOWN);
            highlight(page, before, item);
        }
        // Confirming a page name opens that page at its first item instead of returning.
        if (item >= FIRST_PAGE_NAME) {
            page = item - 115;
            vs.object_item = 0;
            continue;
        }
        vs.object_item = static_cast<std::uint8_t>(item);
        vs.object_page = static_cast<std::uint8_t>(page);
        glyphs.xor_mask = 0;
        in.show_cross();
        return finder_object_code(page, item);
    }
}

std::int16_t choose_location(const list_input& in)
{
    // Mouse motion steers the list, so the pointer's place is saved here and put back after a
    // choice.
    const std::uint16_t x = pointer.x, y = pointer.y;
    in.hide_cross();
    list_motion sums;
    int page =
        vs.location_page == FIRST_LOCATION_PAGE + 1 ? FIRST_LOCATION_PAGE + 1 : FIRST_LOCATION_PAGE;
    if (disp.screen_kind != SCREEN_CGA)
        draw_separator_lines();
    for (;;) {
        draw_list_page(page);
        int item = std::min<int>(vs.location_item, LOCATION_SWITCH);
        show_list_item(item, list_item_text(page, item).c_str(), 255);
        bool finished = false;
        while (!finished) {
            const int key = read_list_step(in, sums, false);
            const int before = item;
            // Leaves the remembered page and item as they were.
            if (key == key::ESC)
                return -1;
            if (key == key::ENTER) {
                finished = true;
            } else if (key == key::PGUP || key == key::PGDN) {
                // With two pages, both keys act like ENTER on the switch item.
                item = LOCATION_SWITCH;
                finished = true;
            } else if (!move_item(key, item, LOCATION_SWITCH)) {
                // An unknown key moves nothing, so the redraw is skipped.
                continue;
            }
            highlight(page, before, item);
        }
        if (item == LOCATION_SWITCH) {
            // location_item is not reset, so the other page opens at the remembered item.
            page = page == FIRST_LOCATION_PAGE ? FIRST_LOCATION_PAGE + 1 : FIRST_LOCATION_PAGE;
            continue;
        }
        vs.location_item = static_cast<std::uint8_t>(item);
        vs.location_page = static_cast<std::uint8_t>(page);
        if (vs.cursor_mode != 0)
            in.set_pointer(x, y);
        in.show_cross();
        // The same 120 per page as in list_item_text, so the result is the entry whose name was
        // shown.
        return static_cast<std::int16_t>(item + 120 * (page - FIRST_LOCATION_PAGE));
    }
}
