/*
 * Declares the one call that registers the record screens' components.
 */
#pragma once

void RegisterRecordComponents();
