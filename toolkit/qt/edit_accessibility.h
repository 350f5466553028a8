#pragma once

// Makes assistive technology reach every line edit through our own interface,
// which answers every text query without hanging. Once is enough; more calls
// change nothing.
void InstallEditAccessibility();
