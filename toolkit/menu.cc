// Menus with hot letters.
#include "toolkit/menu.h"

namespace toolkit {

void PrintMenuItem(Console&, ScreenSlots&, float, float, float, float, float, int) {}
void DrawMenuItems(Console&, ScreenSlots&, float, float, float, float, float, float) {}
void MenuSelect(Console&, ScreenSlots&, float, float, float, float, float, float, float, float&) {}
void ShowMenu(Console&, ScreenSlots&, float, float, float, float, float, float, float, float&,
              float) {}

}  // namespace toolkit
