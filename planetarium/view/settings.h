// The packed settings record: the 113-byte copy of the viewing state held as
// the state last drawn, as the undo copy and the other snapshots, and in the
// slot files "HALVORIN.CF0".."HALVORIN.CF9" and "HALVORIN.CFU".
#pragma once

#include "planetarium/state/state.h"

#include <cstdint>
#include <string>

constexpr int SLOT_NONE = 10;  // command line "n": no slot file is read
constexpr int SLOT_U = 37;     // '0' + 37 = 'U', written at a normal quit

// Aspect factors times 16000: 12500 to 20000 in steps of 500; index 7 gives
// 16000, a factor of 1.0.
extern const std::int16_t aspect_table[16];

// Pure packing, little-endian, field by field. Byte 48 is reserved: encode
// leaves it as it is in `out`, decode ignores it.
void encode_settings(const viewing_state& s, settings_bytes& out);
void decode_settings(const settings_bytes& in, viewing_state& s);

// What the clamp of a loaded record needs to know about this run.
struct settings_limits {
    int star_level_max = 35;
    bool names_present = false;  // the catalogue's names block is there
    std::uint8_t screen_kind = SCREEN_VGA;
    bool mono = false;
    int (*days_in_month)(int year, int month) = nullptr;  // month 0-based; null: 31
};

// Brings every field into the range the commands keep (ordered ranges are
// clamped, sets of values fall back to the initial value, a non-finite float
// takes its initial value), then applies the display limits of the screen
// kind. A location outside the table or on a page-switch row becomes 0.
void clamp_settings(viewing_state& s, const settings_limits& limits);

// The display limits of the screen kind: CGA legend of at most 2, mono Milky
// Way style at most 1, EGA style 3 becomes 2, and the star brightness scheme
// of EGA (8) and of the two-colour kinds (9).
void apply_display_limits(viewing_state& s, std::uint8_t screen_kind, bool mono);

// The slot file name: "HALVORIN.CF0" with its last character '0' + slot.
std::string settings_file_name(int slot);

// Reads a slot file; false (and `out` untouched) when it is missing, not a
// regular file or not exactly 113 bytes long.
bool read_settings_file(const std::string& path, settings_bytes& out);

// Writes through a new temporary file renamed over the old one, so a failed
// write leaves the old slot as it was. Returns whether it worked; when not,
// says why in `error` if given.
bool write_settings_file(const std::string& path, const settings_bytes& data,
                         std::string* error = nullptr);

// ---- over the global state --------------------------------------------------

void capture_settings();           // vs -> settings_record (byte 48 untouched)
void save_snapshot();              // settings_record -> snapshot 0
void apply_settings();             // settings_record -> vs, then derived state
void restore_snapshot();           // snapshot 0 -> settings_record, apply
int load_settings_file(int slot);  // 0, or -1 when no usable file (nothing changed)
// Writes settings_record to a slot; false (and why in `error`) when the
// file could not be written. The commands ignore a failure, as DOS did.
bool save_settings_file(int slot, std::string* error = nullptr);
// At start: the temporaries a save killed on the way left beside the slots
// are removed.
void remove_stale_slot_temporaries();
