/*
 * Finds a chip's resources by adding its number to the first id of each kind, so those ids must be
 * consecutive and in chip order.
 */
#pragma once

#include "CareerRecord.h"
#include "ResourceIds.h"

/// How a signature chip is shown.
struct SignatureChipResources {
    constexpr explicit SignatureChipResources(SignatureChip chip)
        : picture(IMAGE_SIGNATURE_CHIP_0 + toInt(chip)), name(TEXT_CHIP_NAME_0 + toInt(chip)),
          description(TEXT_CHIP_DESCRIPTION_0 + toInt(chip)) {}

    ResourceId picture;
    ResourceId name;
    ResourceId description;
};
