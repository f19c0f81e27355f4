// Text console of modes 03h and 07h: 80x25 cells of character and attribute
// in video memory (B800h, or B000h in mode 7), with a cursor. The calls a
// text form needs; columns and rows count from 1, as the run time's do.
#pragma once

#include <cstdint>
#include <string_view>

void con_clear();                       // blank every cell in the current attribute
void con_goto_xy(int column, int row);  // 1-80, 1-25; outside the screen ignored
int con_where_x();
int con_where_y();
void con_set_attr(std::uint8_t attribute);  // background << 4 | foreground
// Writes at the cursor in the current attribute: '\n' next row, '\r' column 1,
// '\b' one back; wraps at column 80 and scrolls at row 25.
void con_write(std::string_view text);
int con_read_key();  // as getch
