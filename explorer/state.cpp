// Definitions of the explorer's global state and its start values.
#include "explorer/state.h"

#include "explorer/star_catalogue.h"
#include "explorer/video.h"

double ly_per_unit, au_per_unit, pc_per_unit, one_ly, one_au, au_display_limit;
double thousandth_ly, hundredth_ly, tenth_ly, ten_ly, hundred_ly, thousand_ly;
double start_distance, flight_limit, far_flight_limit;
double warp_speeds[warp_speed_count];

dpoint3 viewer_position;
view_frame viewer_frame;
dpoint3 sun_point;
dvec3 flight_direction;
dpoint3 explore_origin;
dpoint3 last_position;
dpoint3 explore_direction;
dvec3 pointer_ray;
dvec3 ahead_axis;

std::int16_t cpu_is_386, star_count, display_kind, quit_requested, view_changed;
std::uint8_t pointer_already_hidden, recentre_pointer;

std::int16_t* unit_vector;
std::uint32_t* distance_squared;
std::int16_t* screen_x;
std::int16_t* screen_y;
std::uint8_t* brightness_class;
std::uint32_t* reciprocal_root_table;
std::uint8_t* off_screen_planes[4];

std::int16_t nearest_four[4];
std::uint64_t nearest_keys[4];
std::int16_t centre_star, previous_centre_star;
fixed_view_block fixed_view;
std::uint8_t ahead_flags[ahead_flag_count];

std::uint8_t colour_map[16];
std::uint16_t draw_page_segment;
std::int16_t shown_page;
std::int16_t projection_centre_x, projection_centre_y;
std::int16_t screen_width, screen_height;
std::int16_t projection_scale_x, projection_scale_y;
std::uint8_t palette_number;

std::uint8_t text_colour, text_background, draw_to_screen;

std::uint8_t motion_toggles[motion_count];
std::uint8_t warp_index;
std::int16_t auto_flight, flight_reversed;
std::uint8_t fast_mode;
step_parameter_block step_parameters;
std::int16_t key_redraw, motions_ran, pointer_key;
std::uint8_t window_closed;

std::uint8_t exploring, explore_mode;
double explore_radius;

std::int16_t titles_on;
std::uint8_t titles_level;
std::int16_t title_count;

std::uint8_t display_toggles[display_toggle_count];
std::uint8_t status_colour, status_background;
std::int16_t bottom_line_y;

std::int16_t has_mouse, use_mouse, picker_motion_x, picker_motion_y;

void reset_explorer_state()
{
    // The derived distances in this order, each from the ones before.
    ly_per_unit = 8388608.0;
    au_per_unit = ly_per_unit * 63279.5;
    pc_per_unit = ly_per_unit / 3.2616;
    one_ly = 1.0 / ly_per_unit;
    one_au = 1.0 / au_per_unit;
    au_display_limit = one_au * 1000.0;
    thousandth_ly = one_ly / 1000.0;
    hundredth_ly = one_ly / 100.0;
    tenth_ly = one_ly / 10.0;
    ten_ly = one_ly * 10.0;
    hundred_ly = one_ly * 100.0;
    thousand_ly = one_ly * 1000.0;
    start_distance = one_ly * 5000.0;
    flight_limit = one_ly * 10000.0;
    far_flight_limit = one_ly * 25000.0;

    viewer_position = dpoint3_make(0.0, -start_distance, 0.0);
    sun_point = dpoint3_make();
    flight_direction = dvec3_make(0.0, 1.0, 0.0);
    explore_origin = dpoint3_copy(sun_point);
    last_position = dpoint3_make();
    explore_direction = dpoint3_make();
    pointer_ray = dvec3_make();
    ahead_axis = dvec3_make();

    const double warps[warp_speed_count] = {tenth_ly,   tenth_ly * 2, tenth_ly * 5, one_ly,
                                            one_ly * 2, one_ly * 5,   ten_ly,       ten_ly * 2,
                                            ten_ly * 5, hundred_ly};
    for (int i = 0; i < warp_speed_count; ++i)
        warp_speeds[i] = warps[i];

    viewer_frame = view_frame_make(dvec3_make(1, 0, 0), dvec3_make(0, 0, -1), dvec3_make(0, 1, 0));

    cpu_is_386 = 1;
    star_count = 7780;
    display_kind = 1;
    quit_requested = 0;
    view_changed = 0;
    pointer_already_hidden = 0;
    recentre_pointer = 0;

    unit_vector = nullptr;
    distance_squared = nullptr;
    screen_x = screen_y = nullptr;
    brightness_class = nullptr;
    reciprocal_root_table = nullptr;
    for (auto& plane : off_screen_planes)
        plane = nullptr;

    point_catalogue_at_data();
    for (auto& s : nearest_four)
        s = no_star;
    for (auto& k : nearest_keys)
        k = ~std::uint64_t{0};
    centre_star = previous_centre_star = no_star;
    fixed_view = {};
    for (auto& f : ahead_flags)
        f = 0;

    for (auto& c : colour_map)
        c = 0;
    draw_page_segment = 0xA000;
    shown_page = 0;
    use_vga_geometry();
    palette_number = 5;

    text_colour = 14;
    text_background = 3;
    draw_to_screen = 0;

    for (auto& m : motion_toggles)
        m = 0;
    warp_index = 3;
    auto_flight = 0;
    flight_reversed = 1;
    fast_mode = 1;
    step_parameters = {};
    key_redraw = motions_ran = pointer_key = 0;
    window_closed = 0;

    exploring = 0;
    explore_mode = 0;
    explore_radius = 0.0;

    titles_on = 1;
    titles_level = 1;
    title_count = 0;

    const std::uint8_t toggles[display_toggle_count] = {2, 1, 0, 0, 1, 0, 0, 0, 1, 1, 1};
    for (int i = 0; i < display_toggle_count; ++i)
        display_toggles[i] = toggles[i];
    status_colour = 5;
    status_background = 8;
    bottom_line_y = 472;

    has_mouse = 0;
    use_mouse = 0;
    picker_motion_x = picker_motion_y = 0;
}

// The static initialiser: the start values are in place before main runs.
[[maybe_unused]] static const bool start_values_set = (reset_explorer_state(), true);
