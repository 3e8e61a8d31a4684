#pragma once

// Everything that the class of a screen works with.

#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/List.h"
#include "platform/widgets/NumberField.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/ScrollArea.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/View.h"
