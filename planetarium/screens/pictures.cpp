// Object pictures: the file names tried, the search, the mode chosen from
// the header, one picture and its wait, and the whole request with the way
// back to the sky.
#include "planetarium/screens/pictures.h"

#include "planetarium/data/ngc.h"
#include "planetarium/layers/body_symbols.h"
#include "planetarium/render/bitmap.h"
#include "planetarium/render/display.h"
#include "planetarium/stars/catalogue.h"
#include "planetarium/state/state.h"

#include "platform/gfxkit/gfxkit.h"
#include "platform/pc/dos.h"
#include "platform/pc/speaker.h"
#include "platform/pc/timer.h"

#include <cctype>
#include <cstdio>

namespace {

// The kit decodes in the first bytes of plane A while a picture is shown.
constexpr unsigned WORK_BUFFER_BYTES = 57000;

// Low byte first: 0x40 then 0x01 gives 64 + 256 = 320. The result is an int, so fields above 32767
// stay positive.
int le16(const std::uint8_t* p) { return p[0] | p[1] << 8; }

// The five entries stand for kit modes 25 to 29 in that order; another mode number would index
// outside the array.
bool available(const std::uint8_t modes[5], int kit_mode) { return modes[kit_mode - 25] != 0; }

// Tries the modes from small to large, then falls back to the largest one allowed. A 1024 x 768
// picture gets 29 if huge is set and that mode exists, otherwise 28 if big allows it, otherwise
// 18.
int sixteen_colour_mode(const picture_header& h, const std::uint8_t modes[5], large_modes a)
{
    const int w = h.width, ht = h.height;
    if (w <= 640 && ht < 480)
        return 18;
    if (available(modes, 28) && a.big && w <= 800 && ht <= 600)
        return 28;
    if (available(modes, 29) && a.huge)
        return 29;
    if (available(modes, 28) && a.big)
        return 28;
    return 18;
}

// Reads a GIF's header fields through an open file; the caller closes it.
int read_gif_fields(std::FILE* f, picture_header& out)
{
    std::uint8_t start[6];
    if (std::fread(start, 1, 6, f) != 6)
        return 2;
    // Only the three letters are compared, in either case; the version that follows them is read
    // but not tested.
    for (int i = 0; i < 3; ++i)
        if (std::toupper(start[i]) != "GIF"[i])
            return 2;
    std::uint8_t screen[7];  // width, height, packed, background, aspect
    if (std::fread(screen, 1, 7, f) != 7)
        return 2;
    int global = 0;
    if (screen[4] & 0x80) {
        // The low three bits give the size of the colour table: 7 means 2 << 7 = 256 entries. At 3
        // bytes each, 768 bytes are skipped to reach the first block.
        global = 2 << (screen[4] & 7);
        if (std::fseek(f, 3L * global, SEEK_CUR) != 0)
            return 2;
    }
    std::uint8_t image[10];  // separator, left, top, width, height, packed
    if (std::fread(image, 1, 10, f) != 10 || image[0] != ',')
        return 2;
    // The size comes from the image descriptor, not from the screen descriptor read earlier, whose
    // width and height are not used.
    out.width = le16(image + 5);
    out.height = le16(image + 7);
    // The image's own colour table takes precedence over the global one; with neither, the count
    // is 0 and the picture is not treated as 256-colour.
    out.colours = image[9] & 0x80 ? 2 << (image[9] & 7) : global;
    return 0;
}

// Up to 200 polls 50 ms apart; a right click counts as Esc.
int wait_for_user(const picture_input& input)
{
    for (int i = 0; i < 200; ++i) {
        pit_delay_ms(50);
        int r = input.key();
        if (r == 0) {
            // Clicks are read only when no key came, so a key wins within one poll.
            r = input.click();
            if (r == 2)
                r = 27;
        }
        if (r != 0)
            return r;
    }
    return 0;
}

// The mode must be set before the kit draws. The flags tell show_object_images afterwards that the
// sky's mode has to be restored.
int show_image(picture_kind kind, const char* path, std::uint8_t large, const picture_input& input)
{
    if (kind == picture_kind::pcx) {
        choose_pcx_mode(path, large);
        gfx_show_pcx(path, 0);
        pictures.pcx_shown = 1;
    } else {
        choose_gif_mode(path, large);
        gfx_show_gif(path, 0);
        pictures.gif_shown = 1;
    }
    return wait_for_user(input);
}

picture_header pick_mode(picture_kind kind, const picture_header& h, std::uint8_t large)
{
    const large_modes a = allowed_large_modes(disp.screen_kind, prog.svga_chip, large);
    set_video_mode(choose_picture_mode(kind, h, prog.mode_available, a));
    return h;
}

}  // namespace

// Makes 22 names: two plain ones and ten numbered ones of each kind. The digit goes in front, so a
// 7-character object name still fits the eight characters DOS allows.
std::vector<picture_file> picture_file_names(std::string_view object)
{
    auto named = [object](std::string_view prefix, picture_kind kind) {
        std::string name(prefix);
        name.append(object);
        name.append(kind == picture_kind::pcx ? ".pcx" : ".gif");
        return picture_file{name, kind};
    };
    std::vector<picture_file> names = {named("", picture_kind::pcx), named("", picture_kind::gif)};
    static constexpr std::string_view digits = "0123456789";
    for (const picture_kind kind : {picture_kind::pcx, picture_kind::gif})
        for (std::size_t d = 0; d < digits.size(); ++d)
            names.push_back(named(digits.substr(d, 1), kind));
    return names;
}

std::string find_picture(const std::string& file)
{
    std::string path = dos_search_env(file, "DADIREZ");
    if (path.empty())
        path = dos_search_env(file, "dadirez");
    return path;
}

int read_gif_header(const char* path, picture_header& out)
{
    out = picture_header{};
    std::FILE* f = std::fopen(path, "rb");
    if (!f)
        return 1;
    // Fields are gathered in a local and copied only on success, so a file that breaks off halfway
    // leaves the caller's header at zero.
    picture_header read;
    const int status = read_gif_fields(f, read);
    std::fclose(f);
    if (status == 0)
        out = read;
    return status;
}

picture_header read_pcx_header(const char* path)
{
    std::uint8_t header[128];
    gfx_read_pcx_header(path, header);
    picture_header h;
    // The header holds the first and last pixel positions, both inclusive, hence the + 1: 0 to 319
    // is 320 wide.
    h.width = le16(header + 8) - le16(header + 4) + 1;
    h.height = le16(header + 10) - le16(header + 6) + 1;
    h.colours = header[3] == 8 ? 256 : 16;
    return h;
}

large_modes allowed_large_modes(std::uint8_t screen_kind, int svga_chip, std::uint8_t large)
{
    large_modes a;
    // Any nonzero `large` sets big as well as huge, whatever the screen or chipset, so huge never
    // comes without big.
    a.big = (screen_kind == SCREEN_SVGA && svga_chip != 6 && svga_chip != 19) || large;
    a.huge = large != 0;
    return a;
}

// The order of the tests is the rule: first the smallest mode that holds the picture, then the
// largest one allowed. With every mode available, a 1024 x 768 picture of 256 colours gets 27 if
// huge is set, 26 if only big is, and 25 if neither is.
int choose_picture_mode(picture_kind kind, const picture_header& h, const std::uint8_t modes[5],
                        large_modes a)
{
    if (h.colours != 256)
        return sixteen_colour_mode(h, modes, a);
    const int w = h.width, ht = h.height;
    const bool pcx = kind == picture_kind::pcx;
    if (w <= 320 && ht <= 200)
        return 20;
    // Reached only without mode 25: a picture a little over 320 x 200, say 360 x 240, still gets a
    // low mode, 19 for a PCX and 20 for a GIF.
    if (!available(modes, 25) && w < 400 && ht < 300)
        return pcx ? 19 : 20;
    if (available(modes, 25) && w <= 640 && ht <= 480)
        return 25;
    if (available(modes, 26) && a.big && w <= 800 && ht <= 600)
        return 26;
    if (available(modes, 27) && a.huge)
        return 27;
    if (available(modes, 26) && a.big)
        return 26;
    if (available(modes, 25))
        return 25;
    // No 256-colour SVGA mode can be used here, so a GIF is placed by size among the
    // sixteen-colour modes while a PCX takes 20.
    return pcx ? 20 : sixteen_colour_mode(h, modes, a);
}

picture_header choose_pcx_mode(const char* path, std::uint8_t large)
{
    return pick_mode(picture_kind::pcx, read_pcx_header(path), large);
}

picture_header choose_gif_mode(const char* path, std::uint8_t large)
{
    picture_header h;
    // Having no 256 colours, such a file goes to the sixteen-colour choice and ends in mode 18.
    read_gif_header(path, h);  // a GIF that cannot be read counts as 0 x 0 of 0 colours
    return pick_mode(picture_kind::gif, h, large);
}

int show_pcx_image(const char* path, std::uint8_t large, const picture_input& input)
{
    return show_image(picture_kind::pcx, path, large, input);
}

int show_gif_image(const char* path, std::uint8_t large, const picture_input& input)
{
    return show_image(picture_kind::gif, path, large, input);
}

void show_object_images(std::string_view name, std::uint8_t large, const picture_input& input)
{
    // Clears the shown flags of the previous request; the choice between restoring the sky and
    // sounding the tone depends on them.
    pictures = picture_state{};
    // Must be read before the first picture sets a mode of its own.
    const int sky_mode = disp.current_video_mode;
    // Lends plane A to the kit, which overwrites the bitmap there. That is why the plane is
    // cleared after a picture, and why the kit's buffer is taken away again before returning.
    gfx_set_image_buffer(disp.plane_a, WORK_BUFFER_BYTES);
    int r = 0;
    for (const picture_file& file : picture_file_names(name)) {
        // Tested before the next search, so Esc during one picture stops the remaining names from
        // being looked up.
        if (r == 27)
            break;
        const std::string path = find_picture(file.name);
        if (!path.empty())
            r = show_image(file.kind, path.c_str(), large, input);
    }
    // With no picture shown the mode was never changed, so nothing is restored and half a second
    // of tone is the only answer.
    if (pictures.gif_shown || pictures.pcx_shown) {
        restore_graphics_mode(sky_mode);
        clear_plane(disp.plane_a);
    } else {
        speaker_tone(440);
        pit_delay_ms(500);
        speaker_off();
    }
    gfx_set_image_buffer(nullptr, 0);
    // Needed only after a GIF; a series of PCX pictures alone skips the reload.
    if (pictures.gif_shown) {
        pictures.gif_shown = 0;
        load_ecliptic_and_names();
    }
}

std::string picture_name_of(int code)
{
    if (code >= 0 && code <= 10)
        return body_names[code];
    if (code >= 125 && code <= 234) {
        const int entry = code - 125;
        // The list has no entry for M102, so numbers shift by one after it: code 225 is entry 100,
        // M101, and code 226 is entry 101, M103.
        return std::string("M").append(std::to_string(entry <= 100 ? entry + 1 : entry + 2));
    }
    if (code >= 1000 && code < 1000 + ngc_count)
        return std::string("N").append(std::to_string(ngc_numbers[code - 1000]));
    return "";
}
