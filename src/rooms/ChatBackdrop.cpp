#include "rooms/ChatBackdrop.h"

#include <engine/Log.h>
#include <engine/Node.h>

#include <utility>


ChatBackdrop::Maker ChatBackdrop::defaultMaker()
{
    return {};
}

ChatBackdrop::Maker& ChatBackdrop::maker()
{
    static Maker current = defaultMaker();
    return current;
}

void ChatBackdrop::setMaker(Maker maker)
{
    ChatBackdrop::maker() = maker ? std::move(maker) : defaultMaker();
}

void ChatBackdrop::addPieces(engine::Node* view, const std::vector<Piece>& pieces)
{
    const Maker& make = maker();
    for (const Piece& piece : pieces) {
        engine::Node* node = make ? make(piece.kind) : nullptr;
        if (node == nullptr) {
            engine::log(MISSING_PIECE_LOG, piece.name);
            continue;
        }
        view->addChild(node, piece.localZOrder, piece.name);
    }
}
