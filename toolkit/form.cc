// The field editor and forms.
#include "toolkit/form.h"

namespace toolkit {

void ShowForm(Console&, ScreenSlots&, float, float, float, float, float, float, float) {}
void EditGrid(Console&, ScreenSlots&, float, float, float, float, float, float) {}

}  // namespace toolkit
