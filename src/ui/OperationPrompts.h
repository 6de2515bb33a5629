#pragma once

#include "construct/Extrude.h"
#include "construct/Pyramid.h"
#include "construct/Revolve.h"
#include "model/Body.h"

class QWidget;

// The one-line prompts of the commands that raise or scale a body. Each
// prompt is prefilled from params; after OK on every prompt params holds the
// answers and the result is true. Cancel returns false and leaves params. An
// answer that is no number throws the conversion error (TError) before the
// next prompt shows. A scale of 0 % is refused with a message (false).
bool AskPrism(QWidget* parent, TPrismParams& params);
bool AskPyramid(QWidget* parent, TPyramidParams& params);
// Three prompts: the axis ("b0"), the detail and the ratio.
bool AskRevolve(QWidget* parent, TRevolveParams& params);
bool AskScale(QWidget* parent, TScaleParams& params);
// The radius of the tubes that a 3-D model of a body's edges is made of
// (model/ModelFile.h), prefilled from radius; 0 writes the model without
// tubes. A negative radius is refused with a message (false).
bool AskTubeRadius(QWidget* parent, double& radius);
