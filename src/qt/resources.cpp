#include "qt/resources.h"

#include <QtCore/qglobal.h>

void init_game_resources() {
    static const bool done = [] {
        Q_INIT_RESOURCE(assets);
        return true;
    }();
    Q_UNUSED(done);
}
