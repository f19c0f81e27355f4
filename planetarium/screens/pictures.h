// Object pictures: the PCX and GIF files named after an object, found in the
// current folder and along the folders of DADIREZ, each shown by the graphics
// kit in the video mode that suits its size and colours until a key, a click
// or ten seconds pass; Esc or a right click ends the series. Afterwards the
// sky's mode and colours are back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class picture_kind { pcx, gif };

struct picture_file {
    std::string name;  // as DOS reads the blank-padded 8.3 name: "M31.pcx", "3M31.gif"
    picture_kind kind;
};

// The names tried for an object name N (at most 7 characters), in order:
// N.pcx, N.gif, 0N.pcx .. 9N.pcx, 0N.gif .. 9N.gif.
std::vector<picture_file> picture_file_names(std::string_view object);

// The path of a picture file: the current folder, then the folders of
// DADIREZ, then those of dadirez; "" when it is nowhere.
std::string find_picture(const std::string& file);

// What the mode is chosen by. colours is 256 for a 256-colour picture.
struct picture_header {
    int width = 0, height = 0, colours = 0;
};

// The GIF's screen descriptor and first image descriptor: 0 read, 1 cannot
// open, 2 not a GIF (also when an extension block comes before the image).
// The fields stay 0 unless read.
int read_gif_header(const char* path, picture_header& out);
// The PCX header through the kit: 256 colours at 8 bits a pixel, else 16.
// A header that cannot be read is all zero (a 1 x 1 picture of 16 colours).
picture_header read_pcx_header(const char* path);

// The larger SVGA modes: big allows 800 x 600, huge also 1024 x 768.
struct large_modes {
    bool big = false, huge = false;
};
// big on an SVGA whose chipset is neither 6 nor 19, or when asked for
// (`large` 1, a right double click); huge only when asked for.
large_modes allowed_large_modes(std::uint8_t screen_kind, int svga_chip, std::uint8_t large);

// The kit mode for a picture; available[i] tells whether kit mode 25 + i exists.
int choose_picture_mode(picture_kind kind, const picture_header& h, const std::uint8_t available[5],
                        large_modes allowed);

// Read the header and set the mode chosen for it (from prog and disp).
picture_header choose_pcx_mode(const char* path, std::uint8_t large);
picture_header choose_gif_mode(const char* path, std::uint8_t large);

// Where the wait for the user reads from: the next key code and the next
// click (0 none, 1 left, 2 right, 3 and 4 double), each 0 when there is none.
struct picture_input {
    int (*key)();
    int (*click)();
};

// One picture in its mode, then the wait: up to 200 polls 50 ms apart for a
// key or a click. Returns what ended it: the key, the click kind (a right
// click as 27, Esc), or 0 after ten seconds.
int show_pcx_image(const char* path, std::uint8_t large, const picture_input& input);
int show_gif_image(const char* path, std::uint8_t large, const picture_input& input);

// The whole request for an object name: every picture found, in the order of
// picture_file_names, until one ends with 27; then the sky's mode, colours
// and a clear plane A, or the 440 Hz tone when there was no picture.
void show_object_images(std::string_view name, std::uint8_t large, const picture_input& input);

// The picture name of an object code: the body's name for 0-10, "M" and
// the Messier number for 125-234, "N" and the NGC number from 1000 on; ""
// for every other code.
std::string picture_name_of(int object_code);
