// The keys of the Sun, the Moon and the planets: the bodies and their
// names on or off, twilight colours, the plan of the solar system, and the
// steps to the Sun's next or last horizon crossing.
#include "planetarium/input/body_commands.h"

#include "planetarium/base/key_codes.h"
#include "planetarium/render/display.h"
#include "planetarium/state/state.h"
#include "planetarium/view/body_positions.h"
#include "planetarium/view/sky_state.h"

namespace {

void solar_system_view(int) { vs.view_mode = static_cast<std::uint8_t>(vs.view_mode ^ 0x40); }

// Tab and Shift-Tab: to the next or the last horizon crossing of the Sun.
void sun_crossing(int key)
{
    time_place();
    step_to_sun_crossing(key == key::TAB ? 1 : 0);
}

void dark_sky()
{
    run.sky_level = 0;
    set_palette();
}

void planets(int)
{
    toggle(vs.planets_on);
    if (vs.planets_on)
        set_palette();
    else
        dark_sky();
}

void planet_labels(int)
{
    toggle(vs.planet_labels_on);
    vs.planets_on = 1;
}

void twilight(int)
{
    toggle(vs.Twilight);
    if (!vs.Twilight || !vs.planets_on)
        dark_sky();
}

constexpr std::int16_t k(int code) { return static_cast<std::int16_t>(code); }

const command_binding command_table[] = {
    // the solar system, the Sun's crossings
    {k(key::alt_f(3)), solar_system_view},
    {key::TAB, sun_crossing},
    {key::SHIFT_TAB, sun_crossing},
    // the planets and their labels, twilight
    {k(key::f(3)), planets},
    {k(key::shift_f(3)), planet_labels},
    {k(key::ctrl_f(3)), planet_labels},
    {k(key::ctrl('t')), twilight},
};

}  // namespace

std::span<const command_binding> body_command_bindings() { return command_table; }
