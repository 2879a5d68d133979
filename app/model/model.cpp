/*
 * Resets the shared model by assigning a fresh one, revision counts included.
 */
#include "model/model.h"

#include "base/text.h"

namespace bandscope {

Model model;

void setDefaults()
{
    model = Model();
    model.print.sheetTitle = "Bandscope Output " + todayText();
}

} // namespace bandscope
