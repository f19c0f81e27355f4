// Whole runs with the value form: a date, time, place and view typed at the
// Enter key take effect (the stars stand where an independent reckoning for
// the typed values puts them, and slot U records them); a typed right
// ascension and declination bring that point to the screen centre; the
// form's text screen has its labels in place; the extra objects of a
// fixture file are drawn where the same reckoning puts them.
#include "planetarium/screens/value_form.h"

#include "planetarium/stars/stars.h"
#include "planetarium/state/state.h"
#include "planetarium/tests/support/sky_runs.h"
#include "planetarium/tests/support/slot_file.h"
#include "planetarium/tests/support/work_folder.h"
#include "planetarium/view/settings.h"
#include "planetarium/view/sky_state.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace sky_runs;

// Denver, on whole arc minutes (39 45' N, 105 0' W), seven hours behind
// Greenwich, 2000 February 15 at 21:00 local time, looking south 30 degrees
// up at zoom 10.
constexpr sky_moment typed_moment = {39.75, 105.0, 7.0, 2000, 2, 15, 21, 0, 180.0, 30.0, 10.0};

// The answers, one a line, from 10 s (after the start-up warning and the
// opening pause); an empty answer is Enter alone. Then q.
std::string form_script(const std::vector<std::string>& answers)
{
    std::string s = "10000 key enter\n";
    int t = 10500;
    for (const std::string& a : answers) {
        if (!a.empty())
            s += std::to_string(t) + " text " + a + "\n";
        s += std::to_string(t + 100) + " key enter\n";
        t += 300;
    }
    return s + std::to_string(t + 3000) + " key q\n";
}

class value_form_run : public in_work_folder {
protected:
    value_form_run() : in_work_folder("form") {}

    // The star's glyph in the last frame of a run stands at screen point p.
    static void expect_star_at(const host_frame& f, const char* name, screen_pos p)
    {
        const int n = star_number(name);
        ASSERT_GE(n, 0) << name;
        const star_classes classes = classify_stars(vs.star_brightness, run.stars_shown);
        int cls = 0;
        for (int c = 7; c < STAR_CLASSES; ++c)
            if (n >= classes.first[c] && n < classes.first[c] + classes.count[c])
                cls = c;
        ASSERT_GE(cls, 7) << name << " is drawn as a glyph";
        screen_pos centre{};
        int ink = 0;
        ASSERT_TRUE(ink_centre(f, p, centre, ink)) << name << " near " << p.x << "," << p.y;
        const screen_pos off = glyph_ink_offset(star_glyphs[cls]);
        EXPECT_NEAR(centre.x - off.x, p.x, 2.0) << name;
        EXPECT_NEAR(centre.y - off.y, p.y, 2.0) << name;
    }

    viewing_state slot_u() { return read_slot_file(dir / "HALVORIN.CFU"); }
};

// The run starts somewhere else entirely: New York in June 1990, looking
// east, zoomed out.
viewing_state elsewhere()
{
    viewing_state s = stars_only_state({40.75, 74.0, 5.0, 1990, 6, 1, 3, 30, 90.0, 60.0, 5.0});
    s.dst_on = 0;
    return s;
}

TEST_F(value_form_run, ATypedDateTimePlaceAndViewTakeEffect)
{
    const std::string script = form_script(
        {"21:00", "02/15/2000", "30", "180", "2", "Denver", "39.75", "105", "14", "n", "y"});
    const host_frame f = run_with_slot(dir, "v", "vga", elsewhere(), script);
    ASSERT_EQ(f.width, 640);

    const viewing_state u = slot_u();
    EXPECT_EQ(u.year, 2000);
    EXPECT_EQ(u.month, 1);
    EXPECT_EQ(u.day, 14);
    EXPECT_EQ(u.hour, 21);
    EXPECT_EQ(u.minute, 0.0f);
    EXPECT_EQ(u.elevation, 30.0f);
    EXPECT_EQ(u.direction, 180.0f);
    EXPECT_EQ(u.zoom, 10.0f);
    EXPECT_EQ(u.location_index, 2);
    EXPECT_STREQ(location_name(2), "Denver");
    EXPECT_FLOAT_EQ(vs.latitude, 39.75f);
    EXPECT_FLOAT_EQ(vs.longitude, 105.0f);
    EXPECT_FLOAT_EQ(run.time_zone, 7.0f);
    EXPECT_EQ(vs.dst_rule, 0);

    int checked = 0;
    for (const catalogue_star& s : named_stars) {
        const screen_pos p = predicted(s.ra_h, s.dec_deg, typed_moment, SCREEN_VGA);
        if (p.x < 8 || p.y < 8 || p.x > f.width - 8 || p.y > f.height - 8)
            continue;
        expect_star_at(f, s.name, p);
        ++checked;
    }
    EXPECT_GE(checked, 5);
}

TEST_F(value_form_run, WithoutYesOrWithNothingTypedNothingChanges)
{
    for (const auto& answers :
         {std::vector<std::string>{"21:00", "02/15/2000", "", "", "", "", "", "", "n"},
          std::vector<std::string>(8, "")}) {
        std::filesystem::remove(dir / "HALVORIN.CFU");
        run_with_slot(dir, "v", "vga", elsewhere(), form_script(answers));
        const viewing_state u = slot_u();
        EXPECT_EQ(u.year, 1990);
        EXPECT_EQ(u.month, 5);
        EXPECT_EQ(u.hour, 3);
        EXPECT_EQ(u.location_index, 0);
        EXPECT_EQ(u.zoom, 5.0f);
    }
}

TEST_F(value_form_run, ATypedRightAscensionAndDeclinationComeToTheCentre)
{
    // Sirius at 21:00 in Denver in February is well up in the south.
    const catalogue_star& sirius = named_stars[0];
    viewing_state start = stars_only_state(typed_moment);
    start.location_index = 1;  // any place: the form sets Denver
    const std::string script = form_script(
        {"", "", "", "", "6.7525", "-16.716", "", "Denver", "39.75", "105", "14", "n", "y"});
    const host_frame f = run_with_slot(dir, "v", "vga", start, script);
    const viewing_state u = slot_u();
    EXPECT_EQ(u.hour, 21);  // above the horizon: the clock stays
    EXPECT_NE(u.direction, 180.0f);
    expect_star_at(f, sirius.name, {320, 240});
}

TEST_F(value_form_run, TheSkysColoursComeBackOnEveryScreenKind)
{
    // The same state shown without and after the form (a zoom typed and
    // taken back by the answer no).
    const std::string form = form_script({"", "", "", "", "", "", "2", "", "n"});
    for (const char* adapter : {"vga", "ega"}) {
        SCOPED_TRACE(adapter);
        const char* letter = adapter[0] == 'v' ? "v" : "e";
        const host_frame before = run_with_slot(dir, letter, adapter, elsewhere(), "12000 key q\n");
        const host_frame after = run_with_slot(dir, letter, adapter, elsewhere(), form);
        ASSERT_EQ(before.width, after.width);
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(after.palette[i], before.palette[i]) << "colour " << i;
        EXPECT_EQ(after.pixels, before.pixels);
    }
}

TEST_F(value_form_run, TheFormsTextScreen)
{
    // RA and Dec are asked (no view typed), the place's lines are not (no
    // location); the answers stand after the colons.
    std::vector<std::string> rows;
    const std::string script = form_script({"8:05", "7/4/1776", "", "", "6", "0", "", "", "n"});
    run_with_slot(dir, "v", "vga", elsewhere(), script, &rows);
    const std::vector<std::string> want = {
        "Enter Exact Value Menu",
        "",
        "Time (HH:MM)          :8:05",
        "Date (MM/DD/YYYY)     :7/4/1776",
        "Elevation             :",
        "Direction             :",
        "RA                    :6",
        "Dec                   :0",
        "Zoom                  :",
        "Location              :",
        "Latitude              :",
        "Longitude             :",
        "Time zone 0-47        :",
        "Daylight time? (Y/N)  :",
        "",
        "Accept changes? (Y/N) :n",
    };
    ASSERT_EQ(rows.size(), 25u);
    for (std::size_t i = 0; i < want.size(); ++i)
        EXPECT_EQ(rows[i], want[i]) << "row " << i + 1;
    // The answer was no: the year is as it was.
    EXPECT_EQ(slot_u().year, 1990);
}

}  // namespace
