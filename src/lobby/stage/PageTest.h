#pragma once

#include "lobby/stage/Pager.h"

namespace Tessaro::Scripts::Utils {

/// For trying a pager out: fills it with copies of one template.
class PageTest : public Component {
public:
    // Set by the template.
    Template eachItem;
    Ref<Pager> _pager;

private:
    void OnStart() override;
};

} // namespace Tessaro::Scripts::Utils
