"""The C++ table files of the planetarium and the screen saver."""

import os

import cpp_out as co
import fixed_tables as ft

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))

STAR_SOURCES = [
    "Hipparcos and Tycho-2 star catalogues (ESA, public), as packed in Debian's",
    "stellarium-data (GPL-2+): stars/default/stars_*.cat, cross-id.dat;",
    "Yale Bright Star Catalogue, 5th ed. (public domain), as shipped in Debian's",
    "xplanet (GPL-2+): stars/BSC, for designations and the position check.",
]
UNIT_NOTE = ["Directions: J2000 equatorial unit vectors x 32760, each component",
             "floor(|c| x 32760 + 0.49) with the sign of c."]


def out(rel):
    return os.path.join(ROOT, rel)


def emit_builtin_stars(points):
    assert len(points) == 3216
    h = co.banner("The planetarium's built-in stars.", STAR_SOURCES, [""] + UNIT_NOTE + [
        "Order: stars 0-299 are the named stars of star_name_pointers in its order,",
        "then decreasing brightness (V magnitude). Position at epoch J2000."])
    t = '#include "planetarium/data/builtin_stars.h"\n\n'
    t += co.array("const star_point builtin_stars[builtin_star_count]", "builtin_star_count",
                  points, 4, co.star_point_text)
    co.write(out("planetarium/data/builtin_stars.cpp"), h, t)


def emit_bright_stars(points):
    assert len(points) == 500
    h = co.banner("The screen saver's bright stars.", STAR_SOURCES, [
        "",
        "Directions: J2000 equatorial unit vectors x 32767 (rounded to nearest).",
        "Order: the planetarium's stars 0-52 in its order, then the brightest of the",
        "rest by V magnitude; record 499 is nu Eridani. Records 0, 1, 2 and 499",
        "hold fixed values, within a few units of the catalogue's."])
    t = '#include "screensaver/data/bright_stars.h"\n\n'
    t += co.array("const star_point BrightStars[bright_star_count]", "bright_star_count",
                  points, 4, co.star_point_text)
    co.write(out("screensaver/data/bright_stars.cpp"), h, t)


def emit_star_names():
    h = co.banner("Names of the built-in stars 0-299.", [], [
        "Entry 0 is the name of no object; entry n + 1 names star n."])
    names = ["No Object"] + ft.STAR_NAMES
    assert all(len(n) <= 15 for n in names)
    t = '#include "planetarium/data/star_names.h"\n\n'
    t += co.array("const char* const star_name_pointers[star_name_pointer_count]",
                  "star_name_pointer_count", names, 4, co.c_string)
    co.write(out("planetarium/data/star_names.cpp"), h, t)


def emit_alphabetical(order, collation_note):
    h = co.banner("The named stars in alphabetical order.", [], [
        "1-based star numbers (indices into star_name_pointers).", collation_note])
    t = '#include "planetarium/data/alphabetical_stars.h"\n\n'
    t += co.array("const std::int16_t alphabetical_stars[alphabetical_star_count]",
                  "alphabetical_star_count", order, 12)
    co.write(out("planetarium/data/alphabetical_stars.cpp"), h, t)


def emit_constellation_names():
    h = co.banner("Constellation abbreviations and full names.", [], [
        "Alphabetical by abbreviation; Serpens is two entries, head and tail."])
    t = '#include "planetarium/data/constellation_names.h"\n\n'
    t += co.array("const char* const con_abbreviations[constellation_count]",
                  "constellation_count", [a for a, _ in ft.CONSTELLATIONS], 10, co.c_string)
    t += "\n" + co.array("const char* const con_full_names[constellation_count]",
                         "constellation_count", [b for _, b in ft.CONSTELLATIONS], 4, co.c_string)
    co.write(out("planetarium/data/constellation_names.cpp"), h, t)


def emit_con_label_points(points, sources):
    h = co.banner("Where the constellation names are written.", sources, [""] + UNIT_NOTE + [
        "Order: as con_abbreviations."])
    t = '#include "planetarium/data/con_label_points.h"\n\n'
    t += co.array("const star_point con_label_points[constellation_count]",
                  "constellation_count", points, 4, co.star_point_text)
    co.write(out("planetarium/data/con_label_points.cpp"), h, t)


def emit_index_tables():
    h = co.banner("Byte offsets of every hundredth name in the catalogue's names block.", [], [
        "Entry k: the name of star 300 + 100 k."])
    t = '#include "planetarium/data/extended_name_index.h"\n\n'
    t += co.array("const std::int16_t extended_name_index[extended_name_groups]",
                  "extended_name_groups", ft.EXTENDED_NAME_INDEX, 10)
    co.write(out("planetarium/data/extended_name_index.cpp"), h, t)
    h = co.banner("First points of the catalogue's guideline polylines.", [], [
        "87 polylines, then the end of the last and one unused entry."])
    t = '#include "planetarium/data/guideline_index.h"\n\n'
    t += co.array("const std::int16_t guideline_index[guideline_count + 2]",
                  "guideline_count + 2", ft.GUIDELINE_INDEX, 12)
    co.write(out("planetarium/data/guideline_index.cpp"), h, t)


def emit_constellation_lines(lines, sources, notes):
    assert len(lines) == 1920
    h = co.banner("Constellation lines.", sources, [""] + UNIT_NOTE + notes)
    t = '#include "planetarium/data/constellation_lines.h"\n\n'
    t += co.array("const std::int16_t line_set_starts[line_set_count + 1]",
                  "line_set_count + 1", ft.LINE_SET_STARTS, 9)
    t += "\n" + co.array("const constellation_line constellation_lines[constellation_line_count]",
                         "constellation_line_count", lines, 2,
                         lambda l: "{%s, %s}" % (co.star_point_text(l[0]), co.star_point_text(l[1])))
    co.write(out("planetarium/data/constellation_lines.cpp"), h, t)


def emit_milky_way(outline_points, seeds, sources, notes):
    h = co.banner("The Milky Way outlines and fill seeds.", sources, [""] + UNIT_NOTE + notes)
    t = '#include "planetarium/data/milky_way.h"\n\n'
    t += co.array("const int milky_way_outline_points[milky_way_outline_count]",
                  "milky_way_outline_count", ft.MILKY_WAY_OUTLINE_POINTS, 4)
    t += "\n" + co.array("const star_point milky_way_outlines[milky_way_outline_total]",
                         "milky_way_outline_total", outline_points, 4, co.star_point_text)
    t += "\n" + co.array("const star_point milky_way_seeds[milky_way_seed_count]",
                         "milky_way_seed_count", seeds, 4, co.star_point_text)
    co.write(out("planetarium/data/milky_way.cpp"), h, t)


def emit_messier(points, names, sources):
    h = co.banner("The Messier list.", sources, [""] + UNIT_NOTE + [
        "Order: M1-M110 without M102; points and names by list index."])
    t = '#include "planetarium/data/messier.h"\n\n'
    t += co.array("const star_point messier_points[messier_count + 1]", "messier_count + 1",
                  points + [(0, 0, 0)], 4, co.star_point_text)
    t += "\n" + co.array("const char* const messier_names[messier_count]", "messier_count",
                         names, 4, co.c_string)
    t += "\n" + co.array("const std::uint8_t messier_glyphs[110]", "110", ft.MESSIER_GLYPHS, 10)
    t += "\n" + co.array("const std::uint8_t bright_messier[24]", "24", ft.BRIGHT_MESSIER, 12)
    co.write(out("planetarium/data/messier.cpp"), h, t)


def emit_ngc(points, order, sources, order_note):
    h = co.banner("The selected NGC objects.", sources, [""] + UNIT_NOTE + [
        "Order: the list order of the deep-sky marks;", order_note])
    t = '#include "planetarium/data/ngc.h"\n\n'
    t += co.array("const star_point ngc_points[ngc_count]", "ngc_count", points, 4,
                  co.star_point_text)
    t += "\n" + co.array("const std::int16_t ngc_numbers[ngc_count]", "ngc_count",
                         [n for n, _ in ft.NGC], 12)
    t += "\n" + co.array("const std::uint8_t ngc_glyphs[ngc_count]", "ngc_count",
                         [g for _, g in ft.NGC], 12)
    t += "\n" + co.array("const std::uint8_t ngc_order[ngc_count]", "ngc_count", order, 12)
    co.write(out("planetarium/data/ngc.cpp"), h, t)


def emit_locations(entries, names, sources, notes):
    assert len(entries) == 240 and len(names) == 240
    h = co.banner("The built-in places.", sources, [""] + notes)
    t = '#include "planetarium/data/locations.h"\n\n'
    t += co.array("const location_entry location_table_initial[location_count]", "location_count",
                  entries, 4, lambda e: "{0x%02X, %d, %d}" % e)
    t += "\n" + co.array("const char* const location_names_initial[location_count]",
                         "location_count", names, 4, co.c_string)
    co.write(out("planetarium/data/locations.cpp"), h, t)
