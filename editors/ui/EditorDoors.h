#pragma once
// The doors through which the network editor opens the element editors of this folder:
// one per link type, each showing its window modally at the opener's position and
// returning once it is closed.

#include "model/Project.h"
#include "platform/prompt/Prompter.h"

class QWidget;

namespace rainmere::network {
struct NetworkContext;
}

namespace rainmere::editors::ui {

// Registers the pond and vault, user rating table, flow splitter and copy link editors
// in the network editors' context; `parent` is the window the editors open over.
void RegisterStructureEditors(network::NetworkContext& context, QWidget* parent);

}  // namespace rainmere::editors::ui
