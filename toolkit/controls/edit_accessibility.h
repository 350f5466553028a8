#pragma once

// Makes assistive technology reach every edit box through our own interface,
// which answers every text query without hanging. Once is enough; more calls
// change nothing.
void InstallEditAccessibility();
