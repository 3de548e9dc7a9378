#pragma once

#include <engine/Node.h>
#include <engine/RefPtr.h>
#include <engine/Texture2D.h>

namespace engine {

class Renderer;

// Shows its children only where its stencil (a node drawn in this node's space, not a child) leaves
// pixels whose alpha passes the threshold: alpha > threshold * 255, or any alpha > 0 at the default
// threshold of 1. Inverted, it shows them everywhere else. Without a stencil nothing shows, or
// everything when inverted.
class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);

    void setStencil(Node* stencil);
    Node* getStencil() const { return mStencil.get(); }
    void setAlphaThreshold(float threshold) { mAlphaThreshold = threshold; }
    float getAlphaThreshold() const { return mAlphaThreshold; }
    void setInverted(bool inverted) { mInverted = inverted; }
    bool isInverted() const { return mInverted; }

    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld, float parentOpacity) override;

protected:
    friend class engine::Creation;
    ClippingNode() = default;
    ~ClippingNode() override;

private:
    bool ensureLayers(const Size& size);

    RefPtr<Node> mStencil;
    float mAlphaThreshold = 1.0f;
    bool mInverted = false;
    RefPtr<Texture2D> mMask;
    RefPtr<Texture2D> mContent;
};

} // namespace engine
