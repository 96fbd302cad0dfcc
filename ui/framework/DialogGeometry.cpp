/*
 * Returns the panel dialog geometry from the model's profile.
 */
#include "ui/framework/DialogGeometry.h"

#include "ui/framework/ModelProfile.h"

DialogGeometry DialogGeometry::ForPanel(const std::string& model)
{
    return ModelProfile::For(model).dialogs.panel;
}
