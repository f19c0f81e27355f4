// The keys that open the pick lists: f, the object finder, which centres
// the view on the object chosen, locks it there or shows its pictures; and
// l, the location chooser, which sets the place (Home and End choose the
// first and the last place without opening it).
#pragma once

#include "planetarium/input/bindings.h"
#include "planetarium/screens/pick_lists.h"

#include <span>

// The lists' input: the keyboard, the mouse buttons and motion, the cross.
extern const list_input pick_list_input;

std::span<const range_binding> pick_range_bindings();
std::span<const command_binding> pick_command_bindings();

// What the finder's choice does with an object code: lock the view on it
// (lock_wanted), or turn the view to it. Codes that name nothing do nothing.
void lock_on_object(int code);
void centre_on_object(int code);
