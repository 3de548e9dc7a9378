/*
 * Draws its children through the shape of a stencil node. The stencil is not visited as a child,
 * so this class passes enter and exit on to it. When both are visible, visit draws the stencil
 * into one layer and the children into another, then has the renderer composite the two by alpha
 * threshold.
 */
#include <engine/ClippingNode.h>

#include <engine/Create.h>
#include <engine/Renderer.h>

#include <cmath>

namespace engine {

ClippingNode* ClippingNode::create() {
    return create(nullptr);
}

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* node = engine::create<ClippingNode>();
    node->setStencil(stencil);
    return node;
}

ClippingNode::~ClippingNode() {
    if (mStencil && mStencil->isRunning()) {
        mStencil->onExit();
    }
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == mStencil.get()) {
        return;
    }
    if (mStencil && mStencil->isRunning()) {
        // The old stencil exits before the assignment, which may drop the last reference to it.
        mStencil->onExit();
    }
    mStencil = stencil;
    // The stencil runs its actions while this node is in the running scene.
    if (mStencil && isRunning()) {
        mStencil->onEnter();
    }
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (mStencil) {
        mStencil->onEnter();
    }
}

void ClippingNode::onExit() {
    if (mStencil) {
        mStencil->onExit();
    }
    Node::onExit();
}

bool ClippingNode::ensureLayers(const Size& size) {
    int width = static_cast<int>(std::lround(size.width));
    int height = static_cast<int>(std::lround(size.height));
    // Both layers are created together, so checking the mask's size covers the content too.
    if (!mMask || mMask->getPixelsWide() != width || mMask->getPixelsHigh() != height) {
        mMask = new Texture2D();
        // Gives up the count the new object starts with, leaving the member as its owner.
        mMask->release();
        mContent = new Texture2D();
        mContent->release();
        if (!mMask->initWithSize(width, height) || !mContent->initWithSize(width, height)) {
            // Dropping both makes the next call try again.
            mMask = nullptr;
            mContent = nullptr;
            return false;
        }
    }
    mMask->clear(Color4B(0, 0, 0, 0));
    mContent->clear(Color4B(0, 0, 0, 0));
    return true;
}

void ClippingNode::visit(Renderer& renderer, const AffineTransform& parentToWorld, float parentOpacity) {
    if (!isVisible()) {
        return;
    }
    if (!mStencil || !mStencil->isVisible()) {
        // Without a usable stencil nothing is cut away when inverted, and nothing shows otherwise.
        if (mInverted) {
            Node::visit(renderer, parentToWorld, parentOpacity);
        }
        return;
    }
    if (!renderer.hasTarget() || !ensureLayers(renderer.getTargetSize())) {
        return;
    }
    // Holds this node until the composite is done, even if a visit drops other references to it.
    RefPtr<ClippingNode> keepAlive(this);
    AffineTransform toWorld = getNodeToParentTransform().concat(parentToWorld);
    renderer.pushTarget(mMask.get());
    // The stencil lies in this node's space, hence the combined transform; full opacity keeps a
    // fading parent from changing the mask.
    mStencil->visit(renderer, toWorld, 1.0f);
    renderer.popTarget();
    renderer.pushTarget(mContent.get());
    Node::visit(renderer, parentToWorld, parentOpacity);
    renderer.popTarget();
    renderer.compositeMasked(mContent.get(), mMask.get(), mAlphaThreshold, mInverted);
}

} // namespace engine
