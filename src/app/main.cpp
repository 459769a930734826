#include "shell/TuvalekApp.h"

#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(TuvalekPlugin)

int main(int argc, char *argv[])
{
    return TuvalekApp::run(argc, argv);
}
