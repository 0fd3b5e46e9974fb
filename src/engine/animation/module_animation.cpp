// placeholder so the module links
