// Double clicks on the sky: the object under the click, its picture name,
// and the wait for the user read from the keyboard and the mouse.
#include "planetarium/input/picture_commands.h"

#include "planetarium/base/key_codes.h"
#include "planetarium/data/messier.h"
#include "planetarium/data/ngc.h"
#include "planetarium/devices/key_input.h"
#include "planetarium/render/projection.h"
#include "planetarium/screens/pictures.h"
#include "planetarium/state/state.h"
#include "planetarium/view/aiming.h"
#include "planetarium/view/body_positions.h"

#include <string>

namespace {

int waiting_key() { return read_key(0); }
int waiting_click() { return poll_mouse_buttons(); }

constexpr picture_input user_input = {waiting_key, waiting_click};

void pictures_under_click(int key)
{
    const int code = object_under_click(dispatch.click_x, dispatch.click_y);
    if (code >= 0)
        show_pictures_of(code, key == key::RIGHT_DOUBLE ? 1 : 0);
}

const command_binding command_table[] = {
    {key::LEFT_DOUBLE, pictures_under_click, true},
    {key::RIGHT_DOUBLE, pictures_under_click, true},
};

}  // namespace

std::span<const command_binding> picture_command_bindings() { return command_table; }

void show_pictures_of(int object_code, std::uint8_t large)
{
    const std::string name = picture_name_of(object_code);
    if (!name.empty())
        show_object_images(name, large, user_input);
}

int object_under_click(std::int16_t x, std::int16_t y)
{
    const std::int16_t body = find_body_at(x, y);
    if (body != BODY_NONE)
        return body;
    // The hit tests compare with the clicked point itself, whether or not
    // the cross cursor's readout converted it in the last pass.
    screen_to_sky(x, y);
    if (const int m = find_object_at_point(messier_points, messier_count + 1))
        return 125 + m - 1;
    if (const int n = find_object_at_point(ngc_points, ngc_count))
        return 1000 + n - 1;
    return -1;
}
