// The saver's resources for the hosted build; keep them in step with
// vesprin.rc, which the Windows build uses.
#include "screensaver/resources.h"

#include "platform/win/hosted/win_hosted.h"

namespace {

const win_dialog_template configure_dialog{
    "CONFIGUREDIALOG",
    "Halvorin Screen Saver",
    160,
    62,
    {
        {win_dialog_item::kind::text, "This screen saver has no settings.", -1, 10, 10, 140, 10},
        {win_dialog_item::kind::default_button, "OK", IDOK, 26, 36, 44, 14},
        {win_dialog_item::kind::button, "Cancel", IDCANCEL, 90, 36, 44, 14},
    },
};

}  // namespace

HINSTANCE vesprin_module()
{
    static win_module module{
        "VESPRIN",
        {{saver_name_string, "SCRNSAVE :Halvorin Screen Saver"}},
        {&configure_dialog},
    };
    return &module;
}
