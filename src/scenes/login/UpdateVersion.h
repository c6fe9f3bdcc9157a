#pragma once

#include "ui/widgets/PopuLayer.h"

class icSVar;
class LayoutFile;

/// Tells the player that a newer version of the app exists, and offers its download page.
class CUpdateVersion : public CPopuLayer {
public:
    /// The table holds "IsForce", "UpdateMsg" and "DowningUrl".
    static CUpdateVersion* create(const icSVar& notice);

    virtual bool init(const icSVar& notice);

private:
    using CPopuLayer::init;

    void addButtons(const LayoutFile& layout, engine::Node* centre, bool forced);
    void OnSureBorad();

    std::string m_downloadUrl;
};
