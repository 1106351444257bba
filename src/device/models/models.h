#pragma once

#include "device/settings/core/model_description.h"

// The ten models' descriptions, each built by its own file; reach them through modelDescription.

ModelDescription pellin2Description();
ModelDescription quillet2Description();
ModelDescription ostrelDescription();
ModelDescription kaddoDescription();
ModelDescription corvelDescription();
ModelDescription varrinDescription();
ModelDescription pellinDescription();
ModelDescription hollinDescription();
ModelDescription quilletDescription();
ModelDescription nembraDescription();
