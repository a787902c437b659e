/*
 * Declares the single call that registers the menus' components and mediator.
 */
#pragma once

void RegisterMenuComponents();
