// The print command: the printer menu, the view drawn again for the chosen
// printer (its geometry, aspect, zoom, one plane or printable colours), the
// stream sent, and every changed setting put back.
#pragma once

// The whole command (key p). The screen keeps the menu until the next
// redraw; a port that fails leaves pass.print_failed set for the notice.
void print_sky();

// Draws the printer menu straight on the screen, inverted, and waits for a
// key; a digit is thanked for. Returns the key code.
int ask_printer_type();

// After the redraw of a pass whose print failed: the notice that says so.
void show_print_notice();
