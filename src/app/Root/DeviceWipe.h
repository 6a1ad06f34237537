#pragma once

namespace Vorlen::App {

/// Deletes what the last player left on the device; only the downloaded bundles stay. What resists is skipped.
void ClearPlayerPreferencesAndCache();

}  // namespace Vorlen::App
