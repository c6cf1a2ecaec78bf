/*
 * Registers the assets and pictures resource bundles once, however often this is called.
 */
#include "qt/resources.h"

#include <QtCore/qglobal.h>

void init_game_resources() {
    static const bool done = [] {
        Q_INIT_RESOURCE(assets);
        Q_INIT_RESOURCE(pictures);
        return true;
    }();
    Q_UNUSED(done);
}
