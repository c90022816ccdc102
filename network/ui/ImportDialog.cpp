#include "network/ui/NetworkWindow.h"

namespace rainmere::network::ui {

void NetworkWindow::ImportSubbasins() {}

}  // namespace rainmere::network::ui
