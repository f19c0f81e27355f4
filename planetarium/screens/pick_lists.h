// The pick lists: the object finder's nine pages (the Sun, Moon and planets
// with the constellations, the Messier objects, the selected NGC objects, the
// named stars by brightness and by name) and the location chooser's two pages
// of places. Both are drawn over the top of the screen in five columns of 25
// items and worked with the cursor keys or the mouse, each as a modal loop of
// its own; afterwards the bitmap is clear, so the sky must be drawn again.
#pragma once

#include "planetarium/state/state.h"

#include <cstdint>
#include <string>

constexpr int LIST_ITEMS = 125;  // item places of a page: 5 columns of 25
constexpr int FINDER_PAGES = 9;
constexpr int FIRST_PAGE_NAME = 116;  // finder items 116-124 name the nine pages
constexpr int LOCATION_SWITCH = 119;  // the chooser's item that turns to the other page
constexpr int FIRST_LOCATION_PAGE = 10;

extern const char* const finder_page_names[FINDER_PAGES];

// The text of an item of page 1-11; "" for an empty place.
std::string list_item_text(int page, int item);

// Composes the page over what the bitmap holds, shows the top of it, and
// clears the bitmap.
void draw_list_page(int page);

// Where the lists read from and how they handle the cross cursor; the input
// layer fills it in.
struct list_input {
    int (*key)(std::uint8_t wait);  // the next key code; 0 when none and not waiting
    std::int16_t (*click)();        // 0 none, 1 left, 2 right, 3 left double, 4 right double
    mouse_motion (*motion)();       // reads the pointer: the mickeys moved since the last read
    void (*hide_cross)();
    void (*show_cross)();
    void (*set_pointer)(std::uint16_t x, std::uint16_t y);
};

// The pointer's motion summed over the steps of one opening of a list.
struct list_motion {
    int h = 0, v = 0;
};
// The cursor key that a motion of (dx, dy) mickeys completes, or 0: 20
// across make Left or Right, 10 up or down make Up or Down in the finder
// (more than 10 in the chooser); what is left of the other sum shrinks.
int motion_key(list_motion& sums, int dx, int dy, bool finder);

// One step of a list: a key, a click turned into a key, or a cursor key made
// of the pointer's motion; only keys while the cross cursor is off.
int read_list_step(const list_input& in, list_motion& sums, bool finder);

// The object code of a finder page's real item.
std::int16_t finder_object_code(int page, int item);

// The object finder: an object code, or -1 after Esc. Sets
// dispatch.image_wanted and vs.lock_wanted (the user's I or L), and keeps the
// page and item chosen.
std::int16_t choose_object(const list_input& in);

// The location chooser: a place 0-118 or 120-238, or -1 after Esc. Keeps the
// page and item chosen.
std::int16_t choose_location(const list_input& in);
