#pragma once

#include "platform/form.h"

namespace bandscope {

class frmSplash : public Form {
public:
    frmSplash();

private:
    void Form_KeyDown(int key);
};

} // namespace bandscope
